/*
 * Steps a 64-bit state and mixes each old state into 32 bits, from which the other draws are
 * shaped. The two shared generators keep separate states, both begun from seed 0.
 */
#include "engine/core/random.h"

#include <bit>

namespace engine {
namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;

// SplitMix64's finaliser. The game seeds with neighbouring numbers, which must give unrelated sequences.
std::uint64_t scramble(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

} // namespace

// Going through 32 unsigned bits keeps a negative seed from being sign-extended: -1 enters as
// 4294967295.
Random::Random(std::int32_t seed) : state_(scramble(static_cast<std::uint32_t>(seed))) {}

std::uint32_t Random::bits() {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    const auto mixed = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
    return std::rotr(mixed, static_cast<int>(old >> 59));
}

float Random::value() {
    // 24 bits fit a float exactly, and dividing by their largest value lets the result reach 1.
    constexpr float kLargest24Bits = 0xFFFFFF;
    return static_cast<float>(bits() >> 8) / kLargest24Bits;
}

float Random::range(float from, float to) {
    return from + (to - from) * value();
}

int Random::range(int bottom, int top) {
    // Drawn before the test so that an empty range also uses up one draw.
    const std::uint64_t draw = bits();
    if (top <= bottom) return bottom;
    // Widened first, as top - bottom can overflow an int. For range(1, 7) the span is 6, and a
    // draw of 0x80000000 gives 1 + 3 = 4.
    const auto span = static_cast<std::uint64_t>(std::int64_t{top} - bottom);
    return static_cast<int>(bottom + static_cast<std::int64_t>((draw * span) >> 32));
}

Random& random() {
    static Random generator;
    return generator;
}

Random& cosmeticRandom() {
    static Random generator;
    return generator;
}

} // namespace engine
