/*
 * Pins down small helpers of the engine core: callbacks, guarded number conversion, random
 * numbers, text formatting and an insertion-ordered map. The cases sit at the edges where a
 * rewrite would most easily change behaviour, such as halves, overflow, empty ranges and cut-off
 * UTF-8.
 */
#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <memory>

using namespace engine;

TEST(Callback, MayReplaceItselfWhileItRuns) {
    const auto captured = std::make_shared<int>(7);
    // 40 ints with the first one 1, there to make the second callback big, so that both a small
    // and a large capture are tried.
    const std::array<int, 40> tooLargeToKeepInPlace{1};
    int seen = 0;
    Action action;
    for (const Action& first : {Action([&, captured] { action = nullptr, seen += *captured; }),
                                Action([&, captured, tooLargeToKeepInPlace] {
                                    action = nullptr;
                                    seen += *captured + tooLargeToKeepInPlace[0];
                                })}) {
        action = first;
        // The callback clears the very Action that is running it and then still reads its
        // captures, so these must live until the call returns. The second call finds an empty
        // Action and does nothing. The sum is 7 + (7 + 1) = 15.
        action();
        action();
    }
    EXPECT_EQ(seen, 15);
    // A count of 1 shows that no copy of a callback has leaked its capture.
    EXPECT_EQ(captured.use_count(), 1);
}

TEST(Math, CastsToIntegersAreGuarded) {
    EXPECT_EQ(toInt(-2.9), -2);
    EXPECT_EQ(toInt(1e30), INT_MAX);
    EXPECT_EQ(toInt(-INFINITY), INT_MIN);
    EXPECT_EQ(toInt(NAN), 0);
    // Halves go to the even neighbour here, unlike toFixedText(2.5, 0) further down, which gives
    // "3".
    EXPECT_EQ(roundToInt(2.5), 2);
}

TEST(Random, RangesKeepToTheirEndsAndAlwaysTakeOneDraw) {
    Random random(42);
    Random twin = random;
    std::array<int, 3> counts{};
    for (int i = 0; i < 3000; ++i) {
        // The upper end is excluded, so -1, 0 and 1 come out and the shift makes them indices 0 to
        // 2; at() would throw on anything else.
        const int fromBottom = random.range(-1, 2) + 1;
        ++counts.at(static_cast<std::size_t>(fromBottom));
    }
    for (const int count : counts)
        EXPECT_NEAR(count, 1000, 100);
    EXPECT_EQ(random.range(5, 5), 5);
    EXPECT_LT(random.range(INT_MIN, INT_MAX), INT_MAX);
    // 3000 draws in the loop and one for each of the two ranges above. Even the empty range 5 to 5
    // takes its draw, or the twin would be out of step.
    for (int i = 0; i < 3002; ++i)
        twin.value();
    EXPECT_EQ(random, twin);
}

// Saves hold seeds and hashes.
TEST(Random, TheSequenceOfASeedAndTheHashOfATextNeverChange) {
    Random random(-7);
    EXPECT_EQ(random.bits(), 1162319923U);
    EXPECT_EQ(random.bits(), 3789865889U);
    EXPECT_EQ(textHash("foobar"), static_cast<std::int32_t>(0xBF9CF968));
    EXPECT_EQ(textHash(""), 0);
}

TEST(Strings, NumbersAndCodePoints) {
    EXPECT_EQ(toText(0.1f + 0.2f), "0.3");
    EXPECT_EQ(toText(-0.0), "0");
    EXPECT_EQ(toText(1234567.0), "1234567");
    const std::pair<double, const char*> doubles[] = {
        {0.1 + 0.2, "0.3"},
        {0.0001, "0.0001"},
        {0.00001, "0.00001"},
        {-2.5e-7, "-0.00000025"},
        {1.0 / 3e6, "0.000000333333333333333"},
        {9.9999999999999999e-5, "0.0001"},
        {1e15, "1E+15"},
        {123456789012345.0, "123456789012345"},
    };
    for (const auto& [number, text] : doubles)
        EXPECT_EQ(toText(number), text) << text;
    EXPECT_EQ(toFixedText(2.5, 0), "3");
    // A negative number that rounds to zero loses its sign.
    EXPECT_EQ(toFixedText(-0.001, 2), "0.00");
    for (const char* bad : {"", "1x", " 1", "nan", "1e999"})
        EXPECT_FALSE(parseNumber<double>(bad)) << bad;

    std::string text;
    for (const char32_t codePoint : {U'a', U'ğ', U'剣', U'\U0001F5E1'})
        appendCodePoint(text, codePoint);
    EXPECT_EQ(text, "ağ剣\U0001F5E1");
    EXPECT_EQ(firstCodePoints(text, 3), "ağ剣");
    // The first two bytes of a three-byte character: with its end cut off, each byte counts as
    // one.
    EXPECT_EQ(countCodePoints("\xE5\x89"), 2U);
}

TEST(OrderedMap, KeepsItsOrderThroughErasing) {
    OrderedMap<int, int> map{{9, 1}, {2, 2}, {5, 3}};
    map.erase(9);
    map[1] = 4;
    map[5] += 10;
    // Erasing 9 leaves 2 and 5 in order, the new key 1 goes to the end, and changing 5 to 3 + 10
    // does not move it.
    EXPECT_EQ(map, (OrderedMap<int, int>{{2, 2}, {5, 13}, {1, 4}}));
}
