// Easing curves for motion that is worked out by hand each frame. Each goes from `min` at t = 0 to `max` at
// t = totaltime, and unlike a tween's ease runs on past both ends; only the bounces stop there.
#pragma once

#include "engine/tween/ease.h"

namespace EasingMath {

// Shapes of a curve over u from 0 to 1.
namespace shape {

template <int Power>
constexpr float in(float u) {
    if constexpr (Power == 1)
        return u;
    else
        return u * in<Power - 1>(u);
}

template <float (*Shape)(float)>
constexpr float reversed(float u) {
    return 1 - Shape(1 - u);
}

template <float (*Shape)(float)>
constexpr float inOut(float u) {
    return u < 0.5f ? Shape(2 * u) / 2 : 1 - Shape(2 - 2 * u) / 2;
}

inline float outBounce(float u) {
    return engine::eased(engine::Ease::OutBounce, u);
}

} // namespace shape

struct Curve {
    float (*shape)(float);

    constexpr float operator()(float t, float totaltime, float max, float min) const {
        return min + (max - min) * shape(t / totaltime);
    }
};

inline constexpr Curve Linear{shape::in<1>};
inline constexpr Curve InQuad{shape::in<2>};
inline constexpr Curve InCubic{shape::in<3>};
inline constexpr Curve InQuart{shape::in<4>};
inline constexpr Curve InQuint{shape::in<5>};
inline constexpr Curve InBounce{shape::reversed<shape::outBounce>};
inline constexpr Curve OutQuad{shape::reversed<shape::in<2>>};
inline constexpr Curve OutCubic{shape::reversed<shape::in<3>>};
inline constexpr Curve OutQuart{shape::reversed<shape::in<4>>};
inline constexpr Curve OutQuint{shape::reversed<shape::in<5>>};
inline constexpr Curve OutBounce{shape::outBounce};
inline constexpr Curve InOutQuad{shape::inOut<shape::in<2>>};
inline constexpr Curve InOutCubic{shape::inOut<shape::in<3>>};
inline constexpr Curve InOutQuart{shape::inOut<shape::in<4>>};
inline constexpr Curve InOutQuint{shape::inOut<shape::in<5>>};
inline constexpr Curve InOutBounce{shape::inOut<shape::reversed<shape::outBounce>>};

} // namespace EasingMath
