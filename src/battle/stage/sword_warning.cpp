/*
 * Shakes and flashes a warning flare for about 0.43 seconds after setYure. The first call stores
 * the resting place and scale; a call during a shake restarts the clock but keeps them, so a
 * shaken position is never taken for the rest. onFrame jolts the flare at short intervals and
 * shapes its alpha, and rest puts it back, also when it is disabled midway.
 */
#include "battle/stage/sword_warning.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"

#include <algorithm>

using engine::Vec2;

namespace {

constexpr float kAmplitude = 6.75f;
constexpr float kSeconds = 0.43125f;
constexpr float kJoltSeconds = 0.05f;
constexpr float kFirstAlpha = 0.3f;
// The share of the time that it takes to brighten, and again to fade.
constexpr float kRamp = 0.3f;

} // namespace

void MapSordWarning::setYure(float hpWaria) {
    // Its rest is taken anew for each shake, since it moves when the camera is fitted.
    if (!std::exchange(shaking_, true)) {
        rePosV = node().position();
        reScaV = node().scale();
    }
    yureScale2 += kAmplitude;
    yureDV = {0, 0};
    yureTime = yureKankakuTime = 0;
    yureHanten = 1;
    // The lower hpWaria, the redder: 1 leaves 0.45 of green and blue, 0 leaves 0.1.
    const float paleness = 0.1f + 0.35f * hpWaria;
    sr.color = {sr.color.r, paleness, paleness, kFirstAlpha};
}

void MapSordWarning::onFrame() {
    if (!shaking_) return;
    yureTime += engine::deltaTime();
    yureKankakuTime += engine::deltaTime();
    if (yureKankakuTime >= kJoltSeconds) jolt();

    const float share = yureTime / kSeconds;
    if (share < kRamp) sr.color.a = engine::lerp(kFirstAlpha, 1, share / kRamp);
    // A share past 1 gives a negative alpha here, which rest replaces with 0 in the same call.
    if (share > 1 - kRamp) sr.color.a = (1 - share) / kRamp;
    if (share >= 1) rest();
}

void MapSordWarning::onDisable() {
    if (shaking_) rest();
}

void MapSordWarning::jolt() {
    engine::Random& random = engine::cosmeticRandom();
    // Calls within one shake add up: one gives a factor of 1.0675, two give 1.135, and 2.5 is the
    // limit.
    const float swing = kAmplitude * yureHanten * std::min(1 + yureScale2 * 0.01f, 2.5f);
    Vec2 offset;
    offset.x = random.range(0.3f, 1.0f) * swing;
    offset.y = random.range(0.3f, 1.0f) * swing;

    // It never comes away from the screen's edge.
    Vec2 place = node().position() - yureDV + offset;
    place.x = rePosV.x < 0 ? std::min(place.x, rePosV.x) : std::max(place.x, rePosV.x);
    node().setPosition(place);

    Vec2 swell;
    swell.x = random.range(0.9f, 1.1f);
    swell.y = random.range(0.98f, 1.1f);
    node().setScale(reScaV * swell);

    yureDV = offset;
    yureHanten = -yureHanten;
    yureKankakuTime = 0;
}

void MapSordWarning::rest() {
    shaking_ = false;
    yureScale2 = 0;
    sr.color.a = 0;
    node().setPosition(rePosV);
    node().setScale(reScaV);
}
