// What follows the first tap of a game over. The first one is explained in typed pages; later ones sum the
// run up and then offer the last choices.
#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "shell/widgets/cycling_dots.h"
#include "shell/windows/typewriter.h"

class GameOverChoices;
class GlyphTextCvsW;
struct GameOverPage;

class GameOver_TapAfter : public engine::Component {
public:
    // How long a page holds on once a tap has completed its text.
    static constexpr float kWaitAfterCompleting = 0.5f;

    // Clears what the last game over left showing.
    void GameOverReInit();
    // `times` counts this game over too. `ended` runs once, when the player is through.
    void TextStart(const engine::Action& ended, int times);
    // A tap on the page: once the page's time is up, it turns the page or completes its text.
    void Tap();
    void End();
    // Whether a tap would turn the page now.
    bool awaitsTap() const { return takesTaps() && typewriter_.isComplete(); }
    // Whether a tap would turn the page or complete its text.
    bool takesTaps() const;
    // Whether a page is still being typed, so that a tap would complete it.
    bool isTyping() const { return isStart && !isNextEnd && !typewriter_.isComplete(); }

    void onFrame() override;

    GlyphTextCvsW* mainText = nullptr;
    GlyphTextCvsW* tapText = nullptr; // the dots that invite a tap
    GameOverChoices* choices = nullptr;

private:
    // Turns the page, or completes its text, without waiting for the page's time.
    void Click();
    void Next();
    void show(const GameOverPage& page);
    // Completes the text. True if it was complete already.
    bool AllTextOK();

    engine::Action enfFunc;
    int gameOverTimes = 0;
    int nextTimes = 0; // pages shown so far
    bool isStart = false;
    bool isNextEnd = false;
    float tapOkTime = 0;           // seconds since the first page
    float isNextClickOKTimer = -1; // seconds until this page may be turned
    float textSpeed = 1;
    Typewriter typewriter_;
    CyclingDots dots_{0.22f, 1};
};
