/*
 * Builds small rosters of invented enemy kinds and checks which of them are picked for the counts
 * asked of each level. Picks draw from the engine's shared random sequence, so tests either
 * compare totals, repeat the pick, or count the draws themselves. Further tests cover how requests
 * are cut down to what the roster holds and how numeric attack, movement and height codes are
 * read.
 */
#include "data/enemies/enemy_catalog.h"
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

namespace {

using Counts = GRound_Air_RangeTimes;
constexpr int kAir = 580000;

class Roster : public testing::Test {
protected:
    // Copies share a row but are separate kinds, each numbered by its position. The pointer
    // returned is that of the last copy, so it identifies a kind only when one copy is added.
    const EnemyData_DatabaseOne* add(const DO_Excel_Enemy::Param& row, int copies = 1) {
        for (int i = 0; i < copies; ++i)
            roster.add(kinds.emplace_back(row, static_cast<int>(kinds.size())));
        return &kinds.back();
    }

    // A deque doesn't move its elements when it grows at the end, so the addresses that tests
    // compare with the picks stay valid. A vector would break them.
    std::deque<EnemyData_DatabaseOne> kinds;
    EnemyRoster roster;
};

TEST_F(Roster, SplitsACountBetweenGroundAndAir) {
    add({.ER_LV = 1}, 8);
    // Two air kinds beside eight ground kinds make a fifth of the pool: 5 asked gives 4 and 1, and
    // 9 gives 7 and 2.
    add({.MT = kAir, .ER_LV = 21}, 2);
    add({.ER_LV = 120});
    const struct {
        int level;
        Counts asked;
        long ground;
        long air;
    } cases[] = {{1, {.cga = 1}, 1, 0},
                 {1, {.cga = 5}, 4, 1},
                 {1, {.cga = 9}, 7, 2},
                 {2, {.cg = 2}, 0, 1},
                 {0, {.cg = 20, .ca = 20}, 8, 4}};
    // The level 0 case yields 4 air enemies from only two air kinds, so a kind can be picked more
    // than once. In the level 2 case an air enemy comes although only ground was asked for.
    for (const auto& [level, asked, ground, air] : cases) {
        RosterRanges ranges;
        ranges[level] = asked;
        const EnemyList picked = roster.GetNormalEnemyTypeList_FromER(1, ranges);
        EXPECT_EQ(std::ranges::count(picked, 0, &EnemyData_DatabaseOne::MoveType), ground);
        EXPECT_EQ(std::ranges::count(picked, kAir, &EnemyData_DatabaseOne::MoveType), air);
    }
}

// The same node must give the same enemies, so the number of draws is part of the result.
TEST_F(Roster, ShufflesTheGroundListOfALevelThatAsksForAirOnly) {
    add({.ER_LV = 1}, 5);
    add({.MT = kAir, .ER_LV = 1}, 2);
    add({.ER_LV = 2}, 4);
    RosterRanges ranges;
    ranges[1] = Counts{.ca = 1};
    // A range that is present but asks for nothing still costs its three draws, yet its four kinds
    // are not shuffled.
    ranges[2] = Counts{};
    // Copied before the pick and then advanced by hand by 3 + 3 + 5 + 2 = 13 draws.
    engine::Random expected = engine::random();
    // Three counts for each range there is, then a shuffle of the ground and of the air list of level 1.
    for (int draw = 0; draw < 3 + 3 + 5 + 2; ++draw)
        expected.bits();

    const EnemyList picked = roster.GetNormalEnemyTypeList_FromER(1, ranges);
    ASSERT_EQ(picked.size(), 1U);
    EXPECT_EQ(picked[0]->MoveType, kAir);
    // Equal only if the pick used exactly as many draws, so a skipped or additional shuffle fails
    // here.
    EXPECT_EQ(engine::random(), expected);
}

TEST_F(Roster, AvoidsLookAlikesAndKeepsToLevelLimits) {
    // Four kinds share group 7 and one stands apart, so two picks from different groups must
    // include the loner.
    add({.ER_LV = 1, .ER_G = 7}, 4);
    add({.ER_LV = 1});
    // The pick below is made at level 10. These four end at 10 and drop out while the next kind
    // starts at 10 and is taken: the lower limit is inclusive, the upper is not.
    add({.ER_LV = 2, .ER_MinLV = 1, .ER_MaxLV = 10}, 4);
    const auto* late = add({.ER_LV = 2, .ER_MinLV = 10, .ER_MaxLV = 20});
    // Level 3 isn't asked for, yet this kind is added behind the three requested ones. The forced
    // kind after it is left out because its upper limit is 5.
    const auto* forced = add({.ER_LV = 3, .ER_FA = 1});
    add({.ER_LV = 3, .ER_MaxLV = 5, .ER_FA = 1});
    // Picks are random, so a single lucky one would prove little.
    for (int i = 0; i < 20; ++i) {
        const EnemyList picked =
            roster.GetNormalEnemyTypeList_FromER(10, {{{}, Counts{.cg = 2}, Counts{.cg = 1}}});
        ASSERT_EQ(picked.size(), 4U);
        EXPECT_NE(picked[0]->ER_Group, picked[1]->ER_Group);
        EXPECT_EQ(picked[2], late);
        EXPECT_EQ(picked[3], forced);
    }
}

TEST_F(Roster, CutsCountsDownAndFindsStandInsForBosses) {
    const auto* great = add({.ER_LV = 6});
    RosterRanges ranges{{{}, {}, Counts{.cg = 4}, {}, {}, Counts{}, Counts{.cga = 3}}};
    // Three bosses are wanted but the roster holds one kind, so the list is shorter than asked.
    EXPECT_EQ(roster.GetLastBossTypeList_FromER(1, ranges), EnemyList{great}) << "nobody can stand in";

    add({.ER_LV = 2}, 3);
    // Changes the ranges in place: level 2 loses its request and level 0, empty until now, ends up
    // with three.
    roster.ERGARangeTimesCheck(ranges);
    EXPECT_EQ(ranges[2]->cg, 0);
    EXPECT_EQ(ranges[0]->cga + ranges[0]->cgar, 3);
    // One of the three is the level 6 kind; the other two can only be level 2 kinds standing in.
    const EnemyList bosses = roster.GetLastBossTypeList_FromER(1, ranges);
    EXPECT_EQ(bosses.size(), 3U);
    EXPECT_EQ(std::ranges::count(bosses, great), 1);

    ranges[5] = Counts{};
    ranges[6] = Counts{.cgar = 2};
    roster.ERGARangeTimesCheck(ranges);
    EXPECT_EQ(ranges[5]->cga, 0) << "never negative";
}

TEST(EnemyCodes, AreReadDigitByDigit) {
    // Returns an empty list when the enemy has no long-range setting, which is the case for USE 1.
    const auto attack = [](int code, int use) {
        const EnemyData_DatabaseOne enemy({.AT = code, .USE = use}, 0);
        const auto* a = enemy.GetLongATKSetting();
        if (!a) return std::vector<float>();
        return std::vector{float(a->type), a->size_s,        float(a->colorNum),
                           a->interval_s,  a->bulletSpeed_s, float(a->bulletTimes)};
    };
    // The digits yield a different value in nearly each field, so swapped fields would show. The
    // next code is one digit short and falls back to neutral values instead of being read out of
    // step.
    EXPECT_EQ(attack(12203467, 2), (std::vector<float>{12, 0.94f, 3, 0.75f, 1.2f, 7}));
    EXPECT_EQ(attack(1220345, 2), (std::vector<float>{0, 1, 0, 1, 1, 1}));
    EXPECT_EQ(attack(0, 3), (std::vector<float>{50, 1, 0, 1, 1, 1}));
    EXPECT_TRUE(attack(12203467, 1).empty());

    const EnemyData_DatabaseOne kind({.Name = "a", .SPEED = 100}, 0);
    EnemyData_OnPlayerData enemy;
    enemy.baseData = &kind;
    enemy.setMoveType(501234);
    EXPECT_TRUE(enemy.LogData1().starts_with("a,MT:50 1 2 3 4,"));
    EXPECT_EQ(enemy.Ground_Air, 0);
    // At speed 1 the jump time is left as it is; slower enemies get more and speed 5 brings it to
    // zero.
    for (const auto& [speed, jumpTime] : {std::pair{0.99f, 1.505f}, {1, 1}, {5, 0}}) {
        enemy.set_lv_speed_x(speed);
        EXPECT_FLOAT_EQ(enemy.lv_jmpspe_x_m, jumpTime);
    }
    // The wish is a code, not a target cell: 2 takes cell 0 to cell 5, while 40 leaves cell 7
    // where it is.
    for (const auto& [cell, wish, moved] :
         {std::array{0, 2, 5}, {4, 31, 3}, {7, 40, 7}, {0, 10, 1}, {9, 20, 8}})
        EXPECT_EQ(EnemyDataMana_EnemySetting::SetER_H(cell, wish), moved);
}

} // namespace
