// The shapes that the balance curves are made of: steps by level, and knees that flatten a value.
#pragma once

#include <cstddef>
#include <initializer_list>

namespace curve {

// A value that holds, or is added, from a level on. Tables of steps ascend.
template <class Value>
struct Step {
    int from;
    Value value;
};

// Past `at`, a value v becomes slope * v + offset.
struct Knee {
    float at;
    float slope;
    float offset;
};

// The value of the last step that the level has reached; the first step's below that.
template <class Value = float, std::size_t N>
constexpr Value valueAt(int level, const Step<Value> (&steps)[N]) {
    std::size_t i = N - 1;
    while (i > 0 && level < steps[i].from)
        --i;
    return steps[i].value;
}

// `start` plus the value of every step that the level has reached.
template <std::size_t N>
constexpr float sumTo(int level, float start, const Step<float> (&steps)[N]) {
    for (const Step<float>& step : steps)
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
