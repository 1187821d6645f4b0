/*
 * Produces a jittering offset that add starts or prolongs and step plays out frame by frame. Jolts
 * come at intervals, and between them step returns nothing. When the time is up, all state is
 * reset and a zero offset sends the camera back to rest.
 */
#include "shell/camera/camera_shake.h"

#include "engine/core/random.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float kLargestAmplitude = 4;
constexpr float kLongestSeconds = 0.3f;
constexpr float kFlipChance = 0.8f;

// A shake is only looked at: its draws must leave the game's sequence alone, or the quality setting and the
// frame rate would change what a seed gives.
engine::Random& shakeRandom() {
    return engine::cosmeticRandom();
}

float randomSign() {
    return shakeRandom().value() < 0.5f ? 1.0f : -1.0f;
}

// Beyond `knee` the value grows only by `slope`.
float soften(float value, float knee, float slope) {
    // Continuous at the knee: with knee 20 and slope 0.5, 30 becomes 25.
    return value < knee ? value : knee + slope * (value - knee);
}

} // namespace

void CameraShake::add(float power) {
    yureHanten.x = randomSign();
    yureHanten.y = randomSign();
    yureDV = {};

    const float amplitude = 2.6f * power;
    // A first hit of power 1 sets 2.6, and a second adds 0.14 to make 2.74.
    yureScale = yureScale < amplitude
                    ? amplitude
                    : std::min({yureScale + 0.14f * power, kLargestAmplitude * power, kLargestAmplitude});
    yureScale2 = soften(soften(soften(yureScale2 + yureScale, 20, 0.5f), 40, 0.4f), 80, 0.3f);

    const float seconds = 0.2f * (0.75f + 0.25f * power);
    yureTime = 0;
    // The elapsed time restarts with each hit, while the length grows slightly: two hits of power
    // 1 give 0.2, then 0.21 seconds.
    yureTimeM = yureTimeM < seconds ? seconds : std::min(yureTimeM + 0.05f * seconds, kLongestSeconds);

    yureKankakuTime = 0;
    // The gap between jolts widens from 0.04 to 0.055 seconds over the first fifteen hits of one
    // shake.
    yureKankakuTimeM = 0.04f + 0.015f * std::min(static_cast<float>(powerTimes++) / 15, 1.0f);
}

std::optional<engine::Vec2> CameraShake::step(float dt) {
    if (yureTime >= yureTimeM) return {};
    yureTime += dt;
    yureKankakuTime += dt;

    std::optional<engine::Vec2> offset;
    if (yureKankakuTime >= yureKankakuTimeM) offset = jolt();
    if (yureTime < yureTimeM) return offset;
    *this = {};
    // Differs from an empty result, which would leave the camera where the last jolt put it.
    return engine::Vec2{};
}

engine::Vec2 CameraShake::jolt() {
    const float strength = std::min(soften(1 + 0.01f * yureScale2, 3, 0.5f), 5.0f);
    // Halves the distance to 1 at each jolt, so the extra strength of many hits fades quickly:
    // 2.6, 1.8, 1.4.
    yureScale2 = 0.5f * yureScale2 + 0.5f;
    yureKankakuTime = 0;

    const engine::Vec2 old = yureDV;
    yureDV.x = shakeRandom().range(0.5f, 1.0f) * yureScale * yureHanten.x * strength;
    yureDV.y = strength * shakeRandom().range(0.7f, 1.0f) * yureScale * yureHanten.y;
    // Mostly changes side, so that the camera rattles instead of drifting one way.
    if (shakeRandom().value() < kFlipChance) yureHanten.x = -yureHanten.x;
    if (shakeRandom().value() < kFlipChance) yureHanten.y = -yureHanten.y;
    return yureDV - old;
}
