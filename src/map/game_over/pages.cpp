/*
 * Types out the pages of a game over and moves through them by taps. TextStart stores the callback
 * and the count, then calls Next, which either hands a page to show or closes the sequence. From
 * then on onFrame runs the timers and the typing, while Tap passes through takesTaps to Click,
 * which first completes the text and on a later tap calls Next. TextStart has to come first, since
 * until then isStart keeps frames and taps without effect.
 */
#include "map/game_over/pages.h"

#include "data/localize.h"
#include "data/rules/reward_rules.h"
#include "engine/core/clock.h"
#include "engine/tween/tween.h"
#include "map/game_over/choices.h"
#include "map/game_over/page_texts.h"
#include "shell/util/transform_extension.h"
#include "shell/widgets/text_label.h"

#include <utility>

namespace tween = engine::tween;

namespace {

constexpr float kFirstTapSeconds = 0.5f;
constexpr float kDotsFadeSeconds = 0.5f;

constexpr int kTypingPasses = 2;
constexpr float kCharacterSeconds = 0.075f;
constexpr float kMostCarriedSeconds = 0.02f;

} // namespace

void GameOver_TapAfter::GameOverReInit() {
    mainText->setText("");
    tapText->setText("");
    isStart = false;
    isNextClickOKTimer = -1;
    if (L::EqualContry(L::E::RU, L::E::ES)) {
        mainText->style.fontSize = 26;
        TransformExtension::SetW(mainText->node(), 740);
    }
    choices->GameOverReInit();
}

void GameOver_TapAfter::TextStart(const engine::Action& ended, int times) {
    enfFunc = ended;
    gameOverTimes = times;
    nextTimes = 0;
    isStart = true;
    isNextEnd = false;
    tapOkTime = 0;
    Next();
}

void GameOver_TapAfter::Next() {
    if (isNextEnd) return;
    mainText->setText("");
    typewriter_.start("");
    // With times at 2, page 0 is the summary and the next call, with page 1, opens the choices. A
    // first game over runs through pages 0 to kLessons - 1 and then ends without choices.
    const int page = nextTimes++;
    const bool isFirst = gameOverTimes < 2;
    const bool isSecond = gameOverTimes == 2;

    if (page < (isFirst ? gameOverPages::kLessons : 1)) {
        if (isFirst && page == gameOverPages::kGiftLesson) GameConst_Item::HatuSibou();
        return show(isFirst ? gameOverPages::lesson(page) : gameOverPages::summary(isSecond));
    }
    isNextEnd = true;
    tapText->node().setActive(false);
    isFirst ? End() : choices->show(isSecond);
}

void GameOver_TapAfter::show(const GameOverPage& page) {
    typewriter_.start(page.text);
    textSpeed = page.textSpeed;
    isNextClickOKTimer = page.wait;
    mainText->style.margins.left =
        page.leftMargin * (L::EqualContry(L::E::FR, L::E::RU, L::E::ES) ? 0.5f : 1);

    tween::kill(*tapText);
    tapText->color.a = 0;
    // The fade ends just as the page's wait does: with a wait of 2 seconds it starts at 1.5 and is
    // full at 2, when takesTaps lets a tap through.
    tween::fade(*tapText, 1, kDotsFadeSeconds).delay(page.wait - kDotsFadeSeconds);
    tapText->node().setActive(true);
}

bool GameOver_TapAfter::AllTextOK() {
    if (typewriter_.isComplete()) return true;
    isNextClickOKTimer += kWaitAfterCompleting;
    typewriter_.finish();
    mainText->setText(typewriter_.shown());
    return false;
}

void GameOver_TapAfter::Tap() {
    if (takesTaps()) Click();
}

void GameOver_TapAfter::Click() {
    if (AllTextOK()) Next();
}

void GameOver_TapAfter::End() {
    // The member is emptied before the call, so a callback that runs TextStart again keeps the new
    // value it stores.
    std::exchange(enfFunc, nullptr)();
}

bool GameOver_TapAfter::takesTaps() const {
    // tapOkTime restarts in TextStart but not in Next, so this half second holds back taps on the
    // opening page alone.
    return isStart && !isNextEnd && isNextClickOKTimer <= 0 && tapOkTime >= kFirstTapSeconds;
}

void GameOver_TapAfter::onFrame() {
    if (!isStart) return;
    const float dt = engine::deltaTime();
    tapOkTime += dt;
    isNextClickOKTimer -= dt;
    if (dots_.advance(dt)) tapText->setText(dots_.text());
    for (int pass = 0; pass < kTypingPasses; ++pass) {
        if (typewriter_.advanceEvenly(dt, textSpeed * kCharacterSeconds, textSpeed * kMostCarriedSeconds))
            mainText->setText(typewriter_.shown());
    }
}
