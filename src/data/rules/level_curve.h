// The three shapes that the battle curves are made of.
#pragma once

#include <initializer_list>

namespace curve {

struct Step {
    int from;
    float value;
};

// Past `at`, a value v becomes slope * v + offset.
struct Knee {
    float at;
    float slope;
    float offset;
};

// The value of the last step that the level has reached, or `before` until the first.
constexpr float valueAt(int level, float before, std::initializer_list<Step> steps) {
    for (const Step& step : steps)
        if (level >= step.from) before = step.value;
    return before;
}

// `start` plus the value of every step that the level has reached.
constexpr float sumTo(int level, float start, std::initializer_list<Step> steps) {
    for (const Step& step : steps)
        if (level >= step.from) start += step.value;
    return start;
}

// Bends a value at each knee in turn that it is above, or below.
constexpr float bentAbove(float value, std::initializer_list<Knee> knees) {
    for (const Knee& knee : knees)
        if (value > knee.at) value = knee.slope * value + knee.offset;
    return value;
}
constexpr float bentBelow(float value, std::initializer_list<Knee> knees) {
    for (const Knee& knee : knees)
        if (value < knee.at) value = knee.slope * value + knee.offset;
    return value;
}

} // namespace curve
