// The standard named easing curves.
#pragma once

namespace engine {

// clang-format off
enum class Ease {
    Linear,
    InSine,    OutSine,    InOutSine,
    InQuad,    OutQuad,    InOutQuad,
    InCubic,   OutCubic,   InOutCubic,
    InQuart,   OutQuart,   InOutQuart,
    InQuint,   OutQuint,   InOutQuint,
    InExpo,    OutExpo,    InOutExpo,
    InCirc,    OutCirc,    InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack,    OutBack,    InOutBack,
    InBounce,  OutBounce,  InOutBounce,
};
// clang-format on

inline constexpr float kUsualOvershoot = 1.70158f;

// Exactly 0 up to a share of 0, and exactly 1 from a share of 1. `overshoot` shapes the Back curves.
float eased(Ease ease, float share, float overshoot = kUsualOvershoot);

} // namespace engine
