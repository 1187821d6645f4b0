// The way into the slime arena: free once in six hours by the service's clock, and otherwise for a crystal or
// a video. A video that was watched is saved, and pays for a later entry.
#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

#include <string>

class CommonPopWindow;
class GlyphTextCvsW;

class ArenaEntry : public engine::Component {
public:
    // Runs once the entry is paid for, before the battle starts.
    engine::Action onEnter;
    // Presses the arena's button again once a video has been watched, so that the choices return.
    engine::Action askAgain;

    // Opens the box of choices, or the network error when the time cannot be had.
    void offer();

    void onFrame() override;

private:
    void SlimeStartSelectCommonWindow(double now);
    CommonPopWindow& openChoices(const std::string& freeCaption, double now, bool withVideo);
    void payCrystal();
    void payVideo();
    void enter();

    GlyphTextCvsW* Button1GTXW = nullptr; // the free entry's caption, while it counts down
    double leftTime = 0;                  // seconds until that entry
};

// Asks the player to check the connection. `thenDo` runs when the box has been answered.
void showArenaNetworkError(const engine::Action& thenDo = nullptr);
