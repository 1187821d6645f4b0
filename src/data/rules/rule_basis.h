// What the balance rules have in common: the save's counters that they depend on, the seed offsets of a
// node's sections, and the look-up in a table of steps.
#pragma once

#include <cstddef>

namespace rules {

// The app version at which this run started, which selects older rules; -1 in a save's first run.
int runVersion();
int gameOvers();

// Each purpose draws from the node's seed plus its own offset. The first two add the slot's number.
inline constexpr int kItemOrSkillSeed = 4132;
inline constexpr int kBoxContentSeed = 8333;
inline constexpr int kBlacksmithSeed = 897;
inline constexpr int kBlacksmithLevelSeed = 664;

// A value that holds from a level on.
template <class Value>
struct Step {
    int from;
    Value value;
};

// The value of the last step that `level` has reached; the first step's below that.
template <class Value, std::size_t N>
constexpr Value stepAt(const Step<Value> (&steps)[N], int level) {
    std::size_t i = N - 1;
    while (i > 0 && level < steps[i].from)
        --i;
    return steps[i].value;
}

} // namespace rules
