/*
 * Turns raw draws of the engine's generator into signs, ranges, weighted picks and picks with
 * exclusions. Most functions advance the game's sequence or the generator passed in, so adding,
 * dropping or reordering a draw changes all seeded results after it. GetFixRandom and ThreadValue
 * use generators of their own and leave that sequence alone.
 */
#include "shell/util/random.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "shell/util/arrays.h"

#include <fmt/format.h>

#include <cmath>

namespace QVRRandom {

bool chance(float probability, engine::Random& random) {
    return random.value() < probability;
}

float plusMinus(float r, engine::Random& random) {
    return chance(r, random) ? 1.0f : -1.0f;
}

int plusMinus_int() {
    return chance(0.5f) ? 1 : -1;
}

float plusMinus_range_base0(float plusMin, float r, engine::Random& random) {
    // The sign is drawn before the distance, and seeded results depend on that order. With plusMin
    // 2, r 3 and a second draw of 0.5, the result is 3.5 or -3.5.
    const float sign = plusMinus(0.5f, random);
    return sign * (plusMin + random.value() * r);
}

float plusMinus_range_base1(float plusMin, float r) {
    return 1 + plusMinus_range_base0(plusMin, r);
}

int RandomRangeBase(int a1, int a2, float start, float end, engine::Random& random) {
    // For 10..18 with shares 0.25 and 0.5 the bounds are 12 and 14, which gives 12 or 13.
    const auto span = static_cast<float>(a2 - a1);
    return random.range(a1 + engine::toInt(span * start), a1 + engine::toInt(span * end));
}

int GetIDRandomWeightList(std::span<const float> weightList) {
    const int count = static_cast<int>(weightList.size());
    float left = engine::random().range(0.0f, QVRArray::Sum(weightList));
    for (int i = 0; i < count; ++i) {
        // Weights 1, 3, 6 and a draw of 3.5: 2.5 is left after the first and -0.5 after the
        // second, so index 1 is chosen.
        left -= weightList[i];
        if (left <= 0) return i;
    }
    // Rounding can leave a little over after the last weight, which then takes the draw.
    return count - 1;
}

float GetFixRandom(int seed) {
    return engine::Random(seed).value();
}

float ThreadValue() {
    // By the game's clock, not the system's, so that a driven game repeats itself.
    static engine::Random cRandom(static_cast<std::int32_t>(std::llround(engine::unixTime())));
    // A float holds every integer up to 2^24 exactly, so the quotient is not rounded up to 1.
    constexpr int kSteps = 1 << 24;
    return static_cast<float>(cRandom.range(0, kSteps)) / kSteps;
}

float ThreadRandom(float a, float b) {
    return engine::lerp(a, b, ThreadValue());
}

int GetAryRand(std::span<const int> ary, std::span<const int> zyogai) {
    const std::size_t start = indexIn(ary);
    for (std::size_t i = 0; i < ary.size(); ++i) {
        // Walks on from the random start and wraps round. With {1, 2, 3}, 3 excluded and start 2,
        // it rejects 3 and returns 1, so an element behind an excluded one comes up more often.
        const int candidate = ary[(start + i) % ary.size()];
        if (!QVRArray::IsEqual_1vsN(candidate, zyogai)) return candidate;
    }
    // Here the exclusions are given up, and `ary` must not be empty.
    return GetAryRand(ary);
}

void logTooFewToPickFrom(std::size_t available, std::size_t wanted) {
    engine::log::error(fmt::format("重複なしで取得不可能 配列数:{} ターゲット数:{}", available, wanted));
}

} // namespace QVRRandom
