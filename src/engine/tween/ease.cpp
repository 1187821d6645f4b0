/*
 * Computes every named curve from one In formula per family. The ends and Linear are settled
 * first; any other Ease is split by its position in the enum into a family and a direction, and
 * Out and InOut are mirrored from In.
 */
#include "engine/tween/ease.h"

#include "engine/core/math.h"

#include <cmath>

namespace engine {
namespace {

// In the order of Ease, where each has an In, an Out and an InOut.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Direction { In, Out, InOut };

// Four parabolas that meet at height 1. At t = 1 the last has x = 2.75 - 2.625 = 0.125, and
// 0.015625 + 0.984375 is 1.
float bounceOut(float t) {
    constexpr float kSpan = 2.75f;
    const auto arc = [t](float middle, float lowest) {
        const float x = t * kSpan - middle;
        return x * x + lowest;
    };
    if (t < 1 / kSpan) return arc(0, 0);
    if (t < 2 / kSpan) return arc(1.5f, 0.75f);
    if (t < 2.5f / kSpan) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float easeIn(Family family, float t, float overshoot) {
    constexpr float kElasticPeriod = 0.3f;
    switch (family) {
    case Family::Sine: return 1 - std::cos(t * kPi / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Expo: return std::exp2(10 * (t - 1));
    case Family::Circ: return 1 - std::sqrt(1 - t * t);
    case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod);
    // Below 0 while t is under overshoot / (overshoot + 1), about 0.63 for the usual overshoot.
    case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
    case Family::Bounce: return 1 - bounceOut(1 - t);
    }
    return t;
}

} // namespace

float eased(Ease ease, float share, float overshoot) {
    // Written as a negation so that NaN gives 0 too.
    if (!(share > 0)) return 0;
    if (share >= 1) return 1;
    if (ease == Ease::Linear) return share;

    // OutQuad has index 4: 4 / 3 is 1, Quad, and 4 % 3 is 1, Out.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / 3);
    switch (static_cast<Direction>(index % 3)) {
    case Direction::In: return easeIn(family, share, overshoot);
    case Direction::Out: return 1 - easeIn(family, 1 - share, overshoot);
    case Direction::InOut: break;
    }
    // Each half is half as high, so it needs more overshoot to swing out as far.
    const float halfOvershoot = overshoot * 1.525f;
    return share < 0.5f ? easeIn(family, 2 * share, halfOvershoot) / 2
                        : 1 - easeIn(family, 2 - 2 * share, halfOvershoot) / 2;
}

} // namespace engine
