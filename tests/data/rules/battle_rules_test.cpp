/*
 * Compares the level curves for enemy strength, timing and numbers with figures worked out by
 * hand. The curves are called directly with levels and factors, so no map or save is needed. Rules
 * that draw at random are run many times, and the whole set of results is compared.
 */
#include "data/enemies/enemy_record.h"
#include "data/rules/battle_rules.h"

#include <gtest/gtest.h>

#include <set>

using namespace GameConst_Battle;

namespace {

// An absolute tolerance, wide enough for float arithmetic and for figures rounded to five or six
// digits.
constexpr double kClose = 1e-4;

} // namespace

TEST(BattleCurves, MatchFiguresWorkedOutByHand) {
    // Two waves, used only by the three wave boss checks at the end: nothing is added at level 6,
    // two at level 7.
    const DO_Excel_MapEnemyGroup::Param waves{.Wave = {0.7f, 0.35f}, .WaveBossSumBaseAddTimes = {2, 0}};
    EXPECT_NEAR(MapLV_ATK_s(1, 1, 1, 0.01f, 5), 1.00636, kClose);
    // Written as a product to keep the steps visible; it comes to 1.2288.
    EXPECT_NEAR(MapLV_ATK_s(1, 12, 50, 0.5f, 3), 1 + 0.52 * (0.5 - 0.06), kClose);
    EXPECT_NEAR(MapLV_ATK_s(1, 12, 100, 1, 3), 0.5 * (1 + 0.44 * (1 + 1.316)) + 1, kClose);
    EXPECT_NEAR(MapLV_HP_s(1, 10, 13, 0.13f, 2), 1 + 2.13 * 0.13 * 1.01, kClose);
    EXPECT_NEAR(MapLV_HP_s(1, 100, 100, 1, 2), 1 + 2.19 * 1.01 * (1 + 1.02625), kClose);
    EXPECT_NEAR(MapLV_Speed_s(2, 60, 0.6f, 3), 2 * (1 + 0.044 * 0.5425 + 0.05285), kClose);
    EXPECT_NEAR(MapLV_NK_s(0.6f, 30, 0.3f), 0.566, kClose);
    EXPECT_NEAR(MapLV_NK_s(0.3f, 100, 1), 0.284125, kClose);
    // Even a base of 0 ends at 0.1 for an extreme level.
    EXPECT_NEAR(MapLV_NK_s(0, 900, 9), 0.1, kClose);
    EXPECT_NEAR(WaveBoss_ATK_s(300), 2, kClose);
    EXPECT_NEAR(WaveBoss_HP_s(12, 5), 5, kClose);
    EXPECT_NEAR(WaveBoss_HP_s(400, 2), 8.08, kClose);
    EXPECT_NEAR(WaveBoss_Speed_s(500), 1.47, kClose);
    EXPECT_NEAR(MapLV_LastBoss_ATK_s(50, 0.5f), 0.94, kClose);
    EXPECT_NEAR(MapLV_LastBoss_HP_s(20, 0.2f, 3), 1.025 * 1.0306 + 0.1, kClose);
    EXPECT_NEAR(MapLV_LastBoss_HP_s(60, 0.6f, 3), 1.050625 * 1.1061 + 0.25, kClose);
    EXPECT_NEAR(MapLV_LastBoss_Speed_s(8, 20, 0.2f), 1.014, kClose);
    EXPECT_NEAR(MapLV_LastBoss_NK_s(3), 0.75, kClose);
    // The adjustment pulls towards the middle: 16.5 drops to 14.4, while 2 below rises to 3.
    EXPECT_NEAR(LastATKAdjust(16.5), 14.4, kClose);
    EXPECT_NEAR(LastATKAdjust(2), 3, kClose);
    EXPECT_NEAR(MapLV_EneAtkMinInterval(3), 13.835, kClose);
    EXPECT_NEAR(MapLV_EneAtkMaxInterval(200), 7, kClose);
    EXPECT_NEAR(MapLV_EneAtkBulletSpeed(100), 0.68, kClose);
    EXPECT_NEAR(MapLV_AdjustEnemyTimesBlockNK(100, 0.25f, 40), 10, kClose);
    EXPECT_NEAR(MapLV_AdjustEnemyTimesBlockNK(100, 0.1f, 40), 9, kClose);
    EXPECT_NEAR(MapLV_AdjustBlockNKMaxTimes(10, 0.3f, false), 45, kClose);
    // A factor of -1 is a case of its own: the maximum jumps from 45 to 490.
    EXPECT_NEAR(MapLV_AdjustBlockNKMaxTimes(10, -1, false), 490, kClose);
    EXPECT_NEAR(MapLV_AddNormalEnemyTimes(46), 63, kClose);
    EXPECT_NEAR(MapLV_AddWaveBossTimes(waves, 6), 0, kClose);
    EXPECT_NEAR(MapLV_AddWaveBossTimes(waves, 7), 2, kClose);
    EXPECT_NEAR(MapLV_AddWaveBossTimes(waves, 150), 10, kClose);
}

TEST(BattleCurves, AddTheMostCopiesToTheFrailestBoss) {
    const EnemyData_DatabaseOne tough({.HP = 90}, 0), frail({.HP = 40}, 1);
    const EnemyBattleData_DatabaseOne bosses[] = {{&tough}, {&frail}};
    // Needs one place per boss beforehand, since the function fills the list in place and returns
    // the total added.
    std::vector<int> added(2);
    EXPECT_EQ(MapLV_AddLastBossTimes(60, added, bosses), 2);
    // Both copies go to the second boss, with 40 HP against 90.
    EXPECT_EQ(added, (std::vector{0, 2}));
}

TEST(BattleCurves, DrawWithinTheirRanges) {
    std::set<int> few, many, blocks;
    // With so few possible values, 300 rounds make it very unlikely that one fails to turn up.
    for (int i = 0; i < 300; ++i) {
        few.insert(AddWaveTypeTimes(2, 1));
        many.insert(AddWaveTypeTimes(12, 2));
        blocks.insert(GetBlockNKTimes(20));
    }
    // Set equality checks both directions: no value outside the range, and none inside it missing.
    EXPECT_EQ(few, (std::set{1, 2}));
    EXPECT_EQ(many, (std::set{3, 4, 5}));
    // The draw stays below the 20 passed in.
    EXPECT_EQ(blocks, (std::set{16, 17, 18, 19}));
}
