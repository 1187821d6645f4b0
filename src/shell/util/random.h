// The draws that the game makes again and again, on the engine's generator.
// Seeded content depends on how many draws each one takes, so that number is part of its promise: one,
// unless it says otherwise. Those that take a generator draw from the game's unless they are given another:
// what is only looked at or heard passes engine::cosmeticRandom().
#pragma once

#include "engine/core/random.h"

#include <cassert>
#include <iterator>
#include <span>
#include <vector>

// While one lives, the generator runs from `seed`; afterwards it goes on as if nothing had been drawn.
// Sections nest.
class [[nodiscard]] SeededSection {
public:
    explicit SeededSection(int seed) : outer_(engine::random()) { engine::random() = engine::Random(seed); }
    SeededSection(const SeededSection&) = delete;
    SeededSection& operator=(const SeededSection&) = delete;
    ~SeededSection() { engine::random() = outer_; }

private:
    engine::Random outer_;
};

// Adds with wrap-around, since a seed may be any 32-bit number.
constexpr int addToSeed(int seed, int offset) {
    return static_cast<int>(static_cast<unsigned>(seed) + static_cast<unsigned>(offset));
}

namespace QVRRandom {

// True with the given probability: a draw from 0 to 1 falls below it.
bool chance(float probability, engine::Random& random = engine::random());

// 1 with the probability r, else -1.
float plusMinus(float r = 0.5f, engine::Random& random = engine::random());
int plusMinus_int();
// Between plusMin and plusMin + r away from 0, or from 1, on either side. Two draws.
float plusMinus_range_base0(float plusMin, float r, engine::Random& random = engine::random());
float plusMinus_range_base1(float plusMin, float r);
// An integer from the part of a1..a2 that lies between the shares `start` and `end`; the top is excluded.
int RandomRangeBase(int a1, int a2, float start, float end, engine::Random& random = engine::random());
// An index, as likely as its weight; -1 for no weights. A draw on a boundary goes to the earlier index.
int GetIDRandomWeightList(std::span<const float> weightList);
// The value from 0 to 1 that belongs to a seed. Takes no draw from the running sequence.
float GetFixRandom(int seed);

// From a generator of their own, for the one task that runs off the main thread. The top is excluded.
float ThreadValue();
float ThreadRandom(float a, float b);

// An index into a collection, or 0 when it is empty.
template <class Range>
int indexIn(const Range& range) {
    return engine::random().range(0, static_cast<int>(std::size(range)));
}

// An element of an array, list or ordered set, which must not be empty.
template <class Range>
auto GetAryRand(const Range& ary) {
    assert(std::size(ary) > 0);
    return *std::next(std::begin(ary), indexIn(ary));
}
// The first element not among `zyogai` from a random place on; a second draw when all are.
int GetAryRand(std::span<const int> ary, std::span<const int> zyogai);

// A key of an ordered map, which must not be empty.
template <class Map>
auto GetDictKeyRand(const Map& map) {
    return GetAryRand(map).first;
}

void logTooFewToPickFrom(std::size_t available, std::size_t wanted);

// Fills every slot with a draw of its own, and repeats an element only once all have been used.
template <class T>
std::vector<T>& GetArysRandAllUnique(const std::vector<T>& targetList, std::vector<T>& makeNewArray) {
    if (targetList.size() < makeNewArray.size()) logTooFewToPickFrom(targetList.size(), makeNewArray.size());
    if (targetList.empty()) return makeNewArray;
    std::vector<T> unused;
    for (T& slot : makeNewArray) {
        if (unused.empty()) unused = targetList;
        const auto pick = unused.begin() + indexIn(unused);
        slot = *pick;
        unused.erase(pick);
    }
    return makeNewArray;
}

} // namespace QVRRandom
