// The game's random numbers. Saves hold seeds, so the sequence that a seed gives must never change.
// Every operation takes exactly one draw. Never draw twice in one expression: the order is not defined.
#pragma once

#include <cstdint>

namespace engine {

// A PCG-XSH-RR generator. Copy it to save its state and assign to restore it.
class Random {
public:
    explicit Random(std::int32_t seed = 0);

    std::uint32_t bits();
    // 0 to 1, both ends included.
    float value();
    // Both ends included.
    float range(float from, float to);
    // The top is excluded, and an empty range gives its bottom.
    int range(int bottom, int top);

    friend bool operator==(const Random&, const Random&) = default;

private:
    std::uint64_t state_;
};

// The generator that game logic draws from. Main thread only.
Random& random();

// For what is only looked at, such as particles and shakes, so that it never disturbs the game's sequence.
Random& cosmeticRandom();

} // namespace engine
