// The end of a run, shown over the map: the logo, a tap, the pages that follow, and the next run's start.
// Coins and the route map stay as they are until the very end, so leaving the game before that loses nothing.
#pragma once

#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "engine/ui/pointer.h"
#include "shell/widgets/cycling_dots.h"

namespace engine {
class Image;
}
class GameOver_TapAfter;
class GlyphTextCvsW;
class MapSelectSceneMana;

// Its layer is the tap surface: a tap that a box or a button takes does not reach it.
class MapSelectGameOverMana : public engine::Component, public engine::PointerListener {
public:
    explicit MapSelectGameOverMana(MapSelectSceneMana& screen) : screen_(screen) {}

    // The map screen is entered from a lost battle; and its sweep back over the map has ended.
    void GameOverInit();
    void GameOverWindowStart();
    // The next run's map stands.
    void MapSelectStartFromGameOver();

    bool awaitsFirstTap() const { return awaitsFirstTap_; }
    void onFrame() override;
    void onPointerClick() override;

    // Holds everything that the game over shows.
    engine::Node* gameovertitleObj = nullptr;
    engine::Image* logoImage = nullptr;
    GlyphTextCvsW* restartText = nullptr;
    GameOver_TapAfter* tool_TapAfter = nullptr;

private:
    void showLogo();
    void startPages();
    void confirm();
    engine::Task<> MapSelectReStartFromGameOver();
    void writeRestartText() const;

    MapSelectSceneMana& screen_;
    bool awaitsFirstTap_ = false;
    CyclingDots tentenS{0.3f, 0};
};

MapSelectGameOverMana& buildGameOver(MapSelectSceneMana& screen);
