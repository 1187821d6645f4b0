// The choice of the level at which the next run starts: up to what the level bonuses allow, and beyond that
// with start books, which are used up.
#pragma once

#include "engine/scene/component.h"

namespace engine {
class Group;
}
class GameOver_TapAfter;
class GlyphTextCvsW;

class GameOver_FirstLVChange : public engine::Component {
public:
    // With nothing to choose, it ends the game over at once.
    void Open();

    void BUTTON_NormalPlus();
    void BUTTON_NormalMinus();
    void BUTTON_Item1Plus();
    void BUTTON_Item1Minus();
    // Starts the run.
    void BUTTON_Next();

    engine::Group* _CanvasGroup = nullptr;
    // The explanations (setumei) of the free levels and of the books, and the start button's caption.
    GlyphTextCvsW* setumei1Text = nullptr;
    GlyphTextCvsW* setumei2Text = nullptr;
    GlyphTextCvsW* startText = nullptr;
    GameOver_TapAfter* _GameOver_TapAfter = nullptr;

private:
    // Changes the free levels and the books, each within its limits.
    void adjust(int levels, int books);
    int levelsAdded() const;
    void ButtonStrUpd() const;

    int useFirstBook = 0;
};
