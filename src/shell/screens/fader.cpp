/*
 * Runs one fade at a time as a small state machine stepped by onFrame. Feed copies the request and
 * starts it; advance then moves through the phases on a timer that enter resets, running the
 * request's callbacks at the changes. A hold stops the timer but not the dots. Init must come
 * before Feed, since it sets the shared instance.
 */
#include "shell/screens/fader.h"

#include "data/localize.h"
#include "debug/switches.h"
#include "engine/core/clock.h"
#include "engine/tween/tween.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "map/map_facade.h"
#include "shell/widgets/text_label.h"

#include <algorithm>

namespace {

constexpr float kLongestFrame = 0.1f;
constexpr float kLabelFadeSeconds = 0.5f;
constexpr float kFastAnimationShare = 0.25f;

struct Dots {
    std::string_view text;
    float seconds;
};
// One round takes 1.225 s. An entry's time is how long its own text stays up.
constexpr std::array<Dots, 6> kDots{
    {{"", 0.26f}, {".", 0.23f}, {"..", 0.2f}, {"...", 0.3f}, {"..", 0.135f}, {".", 0.1f}}};

} // namespace

void SceneTransitonAnimeMana::Init() {
    inst = this;
    node().setActive(false);
}

void SceneTransitonAnimeMana::Feed(const Fade& fade) {
    inst->start(fade);
}

void SceneTransitonAnimeMana::start(const Fade& fade) {
    fade_ = fade;
    if (DebugCheckBox::inst->isFastAnime) {
        // Scales the stored copy, so the caller's request keeps its times: 2 s at black become 0.5
        // s.
        for (float* seconds : {&fade_.startFeedTime, &fade_.matiTime, &fade_.endFeedTime})
            *seconds *= kFastAnimationShare;
    }
    if (fade.locksMap) MapSelectMediator::SetNoOpenCheckMSMSC(node());

    LabelGTXW_yomikomi->setText(L::Main("読み込み中"));
    // An earlier fade may have left a tween running on the label, which would go on changing the
    // alpha set next.
    engine::tween::kill(*strCG);
    strCG->alpha = 0;
    sr->color.a = 0;
    isUpdAsyncPouse = false;
    node().setActive(true);
    enter(Phase::ToBlack, nullptr);
}

void SceneTransitonAnimeMana::onFrame() {
    const float dt = std::min(engine::deltaTime(), kLongestFrame);
    if (fade_.onLoadingText) animateDots(dt);
    if (isUpdAsyncPouse) return;
    time += dt;
    advance();
}

void SceneTransitonAnimeMana::animateDots(float dt) {
    animeStrTimer -= dt;
    if (animeStrTimer > 0) return;
    animeStrText->setText(kDots[animeStrMode].text);
    animeStrTimer = kDots[animeStrMode].seconds;
    animeStrMode = (animeStrMode + 1) % kDots.size();
}

void SceneTransitonAnimeMana::advance() {
    // A duration of zero gives 1 at once, so a phase without a length ends on its first step.
    const auto share = [this](float seconds) { return time < seconds ? time / seconds : 1; };
    switch (type) {
    case Phase::ToBlack:
        sr->color.a = share(fade_.startFeedTime);
        if (sr->color.a >= 1) enter(fade_.onLoadingText ? Phase::ShowLabel : Phase::AtBlack, fade_.f1);
        break;
    case Phase::ShowLabel:
        fadeLabel(1);
        // Sets the phase without enter, so the timer runs on and the label's step counts towards
        // the time at black.
        type = Phase::AtBlack;
        break;
    case Phase::AtBlack:
        if (time <= fade_.matiTime) break;
        if (fade_.onLoadingText) fadeLabel(0);
        enter(Phase::FromBlack, fade_.f2);
        break;
    case Phase::FromBlack:
        sr->color.a = 1 - share(fade_.endFeedTime);
        if (sr->color.a > 0) break;
        // Switched off before the callback, which may feed a new fade and switch the node on
        // again.
        node().setActive(false);
        fade_.f3();
        break;
    }
}

// The callback comes last, so that it may start another fade.
void SceneTransitonAnimeMana::enter(Phase phase, const engine::Action& callback) {
    type = phase;
    time = 0;
    callback();
}

void SceneTransitonAnimeMana::fadeLabel(float alpha) {
    engine::tween::kill(*strCG);
    engine::tween::fade(*strCG, alpha, kLabelFadeSeconds);
}
