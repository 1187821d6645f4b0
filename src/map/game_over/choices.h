// The last choices of a run: spending the coins that are left, and giving its experience to one item.
#pragma once

#include "engine/scene/component.h"
#include "save/player_state.h"

namespace engine {
class Group;
}
class ButtonW;
class GameOver_FirstLVChange;
class GameOver_Upgrade;
class GlyphTextCvsW;

class GameOverChoices : public engine::Component {
public:
    // From one of the items that take the experience to the next: the first sword, the second and the
    // crystal.
    static constexpr float kTargetSpacing = 202;

    // Hides them, and sets each button by what the player owns.
    void GameOverReInit();
    // Fades them in; `slowly` for a player who has not seen them before.
    void show(bool slowly);
    // Whether the buttons have faded in far enough to be pressed.
    bool takesInput() const;

    // The shadow swords (kage) and the gold crystal.
    void BUTTON_Kage1() { giveExperience(DataVI38W::ItemEXPType::Kage1); }
    void BUTTON_Kage2() { giveExperience(DataVI38W::ItemEXPType::Kage2); }
    void BUTTON_Gold() { giveExperience(DataVI38W::ItemEXPType::Gold); }
    // Explains (setumei) where the experience comes from.
    void BUTTON_ExpSetumei() const;
    void BUTTON_Shop() const;
    // Goes on to the start level, unless something is being thrown away.
    void BUTTON_Next();

    void onFrame() override;

    // The buttons, and the labels that go with them.
    engine::Group* buttonMatomeCG = nullptr;
    engine::Group* buttonStrMatomeCG = nullptr;
    GlyphTextCvsW* leftCoinGTXW = nullptr;
    GlyphTextCvsW* itemExpGTXW = nullptr;
    // Each of these has a Group on its node.
    ButtonW* shopYesButtonW = nullptr;
    ButtonW* kage1ButtonW = nullptr;
    ButtonW* kage2ButtonW = nullptr;
    ButtonW* goldButtonW = nullptr;
    GameOver_Upgrade* _GameOver_Upgrade = nullptr;
    GameOver_FirstLVChange* _GameOver_FirstLVChange = nullptr;

private:
    void hide() const;
    bool press() const;
    void giveExperience(DataVI38W::ItemEXPType target) const;
};
