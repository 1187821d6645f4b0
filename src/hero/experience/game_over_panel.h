// Turns the coins earned in a run into experience for one item, at the game over, and counts its bar up.
// The experience is saved as soon as it is given; until then it stays in the save, waiting.
#pragma once

#include "engine/scene/component.h"
#include "save/player_state.h"

namespace engine {
class Group;
class Image;
} // namespace engine
namespace theme {
struct Box;
}
class GlyphTextCvsW;

class GameOver_Upgrade : public engine::Component {
public:
    // Notes the run's experience, for a new game over.
    void GameOverReInit();
    // Gives it to a shadow sword or the gold crystal, once. One at its last level refuses it.
    void OpenAndPlusEXP(DataVI38W::ItemEXPType target, double plusCost);

    // Whether a target has been tried.
    bool IsComp() const { return isComp; }
    // The run's experience, and what the bar has not counted of it yet.
    double tempEXP() const { return tempEXP_; }
    double leftEXP() const { return leftEXP_; }

    void onFrame() override;

    engine::Group* cg = nullptr;
    engine::Image* icoImage = nullptr;
    GlyphTextCvsW* numText = nullptr;
    GlyphTextCvsW* expText = nullptr;
    engine::Image* BerScaleXImage = nullptr;

private:
    void countUp(float dt);
    void EndAnime();
    void SetNumText(double exp) const;
    void UPDRefresh(double exp);

    bool isOnly = false; // the experience has been given
    bool isComp = false;
    double tempEXP_ = 0;
    double leftEXP_ = 0;

    DataVI38W::ItemEXPType t = DataVI38W::ItemEXPType::None;
    double Lastexp = 0; // the target's experience, and as much of it as shows
    double LastexpVisible = 0;
    float startAnimeEndTime = 0; // seconds at full alpha
    bool isEndAnime = false;
    float alphaTime = 0;
};

GameOver_Upgrade& buildGameOverExperience(engine::Node& parent, const theme::Box& box);
