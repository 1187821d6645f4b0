/*
 * Checks that a level on a threshold yields the following one: 3 gives 5, and 500 starts over at
 * 3.
 */
#include "hero/bonuses/level_thresholds.h"

#include <gtest/gtest.h>

TEST(LevelThresholds, TheNextIsStrictlyAboveAndWrapsAfterTheLast) {
    for (const auto& [level, next] : {std::pair{2, 3}, {3, 5}, {499, 500}, {500, 3}})
        EXPECT_EQ(MaxLVBunusMana::GetNextLV(level), next) << level;
}
