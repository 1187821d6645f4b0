/*
 * Steps the spawn pacing by hand with chosen frame times and compares how many enemies each step
 * releases. The clocks live in the pacing between steps, while the field is passed in anew each
 * time.
 */
#include "battle/modes/spawn_pacing.h"

#include <gtest/gtest.h>

namespace {

using Counts = std::vector<int>;

Counts steps(SpawnPacing& pacing, const SpawnPacing::Field& field, std::initializer_list<float> times) {
    Counts counts;
    for (const float dt : times)
        counts.push_back(pacing.step(dt, field));
    return counts;
}

TEST(SpawnPacing, TheLevelFactorFlattensTowardItsCap) {
    const std::pair<int, float> cases[] = {{0, 1},        {30, 1.28f},     {100, 1.8333f},
                                           {300, 2.918f}, {1000, 3.5607f}, {1200, 3.6f}};
    for (const auto& [level, factor] : cases)
        EXPECT_NEAR(SpawnPacing::levelFactor(level), factor, 1e-3) << level;
}

TEST(SpawnPacing, ALargeBatchComesInPairsAndHoldsTheSecondClockBack) {
    SpawnPacing pacing;
    pacing.start({1, 7}, {0.5f, 1}, 0);
    // The batch of 7 comes as 2, 2 and 3. The clock of 0.5 seconds counts only from then on: 0.4
    // gives none, 0.6 gives one, and at 1.01 the next batch opens with 2.
    EXPECT_EQ(steps(pacing, {.bossPhase = true}, {1.01f, 0.06f, 0.06f, 0.4f, 0.2f, 0.41f}),
              (Counts{2, 2, 3, 0, 1, 2}));
}

TEST(SpawnPacing, AnEmptyFieldFillsAtOnceButTheReserveWaitsForTheWave) {
    SpawnPacing pacing;
    pacing.start({2, 1}, {}, 0);
    SpawnPacing::Field field{.spawned = 10, .total = 100, .leftAtNextWave = 40, .waveBossesQueued = 5};
    EXPECT_EQ(steps(pacing, field, {0.01f, 0.06f}), (Counts{1, 2}));

    field.spawned = 88;
    EXPECT_EQ(steps(pacing, field, {1000}), Counts{0});

    field = {.spawned = 88, .total = 100, .active = 26};
    // After this the next enemy comes between 0.24 and 0.26 seconds, well before the interval of
    // 2.
    pacing.hurry();
    EXPECT_EQ(steps(pacing, field, {0.24f, 0.02f}), (Counts{0, 1}));
}

} // namespace
