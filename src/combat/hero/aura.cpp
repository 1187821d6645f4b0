/*
 * Runs the glow and the tap hint as two small state machines, one for readiness and one for
 * awakening itself. Each goes from Off through Opening, where a tween shrinks the glow to its
 * normal size, to Shown, where UPD pulses it by a sine. Tweens and UPD write the same scale, so
 * UPD leaves the node alone until the opening has finished.
 */
#include "combat/hero/aura.h"

#include "combat/hero/body.h"
#include "engine/core/clock.h"
#include "engine/tween/tween.h"
#include "shell/util/transform_extension.h"

#include <algorithm>
#include <cmath>

namespace tween = engine::tween;

namespace {

constexpr engine::Color kakuseiColor{1, 0.25f, 0.25f, 1};
constexpr float kGlowFadeSeconds = 0.2f;
constexpr float kOpeningSeconds = 0.5f;
constexpr float kHintFadeSeconds = 0.4f;
constexpr float kHandY = 90;
constexpr float kArrowY = 74;

} // namespace

void MyAura::battleInit() {
    kakuseiOKON = kakuseiON = State::Off;
    // The tweens go first, as one still running would write over the values set below, or mark a
    // state as Shown.
    tween::kill(node());
    for (engine::SpriteRenderer* picture : {sr, tap1sr, tap2sr}) {
        tween::kill(*picture);
        picture->color.a = 0;
        picture->setEnabled(false);
    }
}

void MyAura::kakuseiOKStart() {
    if (kakuseiOKON != State::Off) return;
    open(kakuseiOKON, 1.6f);
    // The tint of the last awakening is dropped but the alpha kept, so a glow that is still fading
    // out brightens again without a jump.
    sr->color = engine::kWhite.withAlpha(sr->color.a);
    tween::fade(*sr, 1, kGlowFadeSeconds);

    for (engine::SpriteRenderer* picture : {tap1sr, tap2sr}) {
        picture->color.a = 0;
        picture->setEnabled(true);
    }
    fadeHint(1);
    bobHint();
}

void MyAura::kakuseiStart() {
    if (kakuseiON != State::Off) return;
    // Readiness goes Off before open kills the tweens, so an unfinished opening of it can't later
    // set it to Shown.
    kakuseiOKON = State::Off;
    open(kakuseiON, 1.8f);
    tween::tint(*sr, kakuseiColor, kGlowFadeSeconds);
    fadeHint(0);
}

void MyAura::kakuseiEnd() {
    if (kakuseiOKON == State::Off && kakuseiON == State::Off) return;
    kakuseiOKON = kakuseiON = State::Off;
    tween::kill(node());
    tween::kill(*sr);
    tween::fade(*sr, 0, kGlowFadeSeconds);
}

void MyAura::UPD() {
    if (kakuseiON == State::Shown) {
        // Swings between 0.995 and 1.125, faster and wider than the 0.99 to 1.09 of readiness
        // below.
        node().setScale(std::sin(time * 2.5f) * 0.065f + 1.06f);
    } else if (kakuseiON == State::Off && kakuseiOKON == State::Shown) {
        bobHint();
        node().setScale(std::sin(time * 2) * 0.05f + 1.04f);
    } else {
        return;
    }
    time += engine::deltaTime();
}

// An opening that is cut short must not report itself shown later, so its tweens go.
void MyAura::open(State& state, float fromScale) {
    tween::kill(node());
    tween::kill(*sr);
    state = State::Opening;
    // UPD adds no time during the opening, so the pulse starts from the middle of its swing.
    time = 0;
    sr->setEnabled(true);
    node().setScale(fromScale);
    tween::scale(node(), 1, kOpeningSeconds).ease(engine::Ease::InOutQuint).onComplete([&state] {
        state = State::Shown;
    });
}

void MyAura::fadeHint(float alpha) const {
    for (engine::SpriteRenderer* picture : {tap1sr, tap2sr}) {
        tween::kill(*picture);
        tween::fade(*picture, alpha, kHintFadeSeconds);
    }
}

void MyAura::bobHint() const {
    const float wave = std::sin(time * 6);
    // The hint dips twice as far as it rises: the hand goes from 90 up to 93 and down to 84, and
    // the arrow moves three quarters as far.
    const float lift = wave * (wave > 0 ? 3.0f : 6.0f);
    TransformExtension::setLocalY(tap1sr->node(), kHandY + lift);
    TransformExtension::setLocalY(tap2sr->node(), kArrowY + 0.75f * lift);
    // Mirrored along with the hero, so that the hand always looks the same.
    const float swell = 1 + std::max(0.03f * wave, 0.0f);
    tap1sr->node().setScale({swell * static_cast<float>(myAnimeMana->lastMyMukiX), swell});
}
