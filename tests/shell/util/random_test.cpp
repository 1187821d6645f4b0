/*
 * Compares the seeded draws with a second generator that starts from the same seed, and the
 * weighted draws with their expected shares. The sections replace the state of one global
 * generator and give the old state back when they end, which is why each test can seed it without
 * disturbing the next.
 */
#include "shell/util/arrays.h"
#include "shell/util/random.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <set>

TEST(SeededSections, NestAndLeaveTheOuterSequenceUntouched) {
    const engine::Random before = engine::random();
    {
        engine::Random expected(7);
        const SeededSection outer(7);
        EXPECT_EQ(engine::random().value(), expected.value());
        {
            // The sum goes past the largest int and wraps: 2147483647 + 9 becomes -2147483640.
            const SeededSection inner(addToSeed(2147483647, 9));
            EXPECT_EQ(engine::random().value(), QVRRandom::GetFixRandom(-2147483640));
        }
        EXPECT_EQ(engine::random().value(), expected.value());
    }
    EXPECT_EQ(engine::random(), before);
}

TEST(Draws, TheShuffleSwapsEveryPlaceWithAnyOther) {
    const SeededSection section(3);
    engine::Random twin(3);
    std::vector list{1, 2, 3, 4, 5, 6};
    auto expected = list;
    // The upper bound of the draw is left out, so the indices run from 0 to 5, and an element may
    // be swapped with itself. The order and number of draws must match the shuffle's, since the
    // generators are compared as well.
    for (int& element : expected)
        std::swap(element, expected[twin.range(0, 6)]);
    QVRArray::shuffle(list);
    EXPECT_EQ(list, expected);
    EXPECT_EQ(engine::random(), twin);
}

TEST(Draws, FollowTheirWeightsAndRanges) {
    const SeededSection section(1);
    const std::vector one{1};
    const std::vector two{2};
    const float weights[] = {1, 0, 3};
    int picked[3] = {};
    int ones = 0;
    std::set<int> inRange;
    for (int i = 0; i < 3000; ++i) {
        ++picked[QVRRandom::GetIDRandomWeightList(weights)];
        // The null list is passed over, and two of the three lists left hold a 1, so about 2000 of
        // 3000 draws give it.
        ones += QVRArray::GetRandamLists<int>({&one, nullptr, &two, &one}) == 1;
        // A quarter and three quarters of the way from 10 to 20 are 12.5 and 17.5. The draws reach
        // 12 but not 17.
        inRange.insert(QVRRandom::RandomRangeBase(10, 20, 0.25f, 0.75f));
        // The distance from 1 runs from 0.18 to 0.18 + 0.14 = 0.32, which is 0.25 give or take
        // 0.07.
        EXPECT_NEAR(std::abs(QVRRandom::plusMinus_range_base1(0.18f, 0.14f) - 1), 0.25f, 0.0701f);
    }
    EXPECT_NEAR(picked[0], 750, 80);
    EXPECT_EQ(picked[1], 0);
    EXPECT_NEAR(ones, 2000, 80);
    EXPECT_EQ(inRange, (std::set{12, 13, 14, 15, 16}));
}

TEST(Draws, FromNothingGiveNothing) {
    const LogCapture log;
    const std::vector<const int*> none;
    EXPECT_EQ(QVRArray::GetRandamLists<const int*>({&none, nullptr}), nullptr);
    EXPECT_TRUE(log.contains("エラー:複数リストでランダム取得処理"));
    EXPECT_EQ(QVRRandom::GetIDRandomWeightList({}), -1);
}
