/*
 * Checks how Set turns two lines of a sheet into one enemy group. The first line names the enemies
 * and bosses, and the second adds values by position. A group is either a list of named enemies
 * or, when its first entry is ER, a roster of ranges.
 */
#include "data/tables/enemy_group_sheet.h"

#include <gtest/gtest.h>

using Excel_MapEnemyGroup::Set;

TEST(EnemyGroupSheet, ConvertsNamedEnemiesFromBothLines) {
    const auto group = Set({.EnemyGroupID = 10235,
                            .Wave = "0.3,0.65",
                            .Enemy = {"slime,5,120,1200", "bat", "", "lost"},
                            .SyutugenWariai = "3,1",
                            .BOSS = {"king,150,900,80,70|2,160|152500,6"}},
                           {.InitEneTimes = 110, .Wave = "4-6,1.5", .Enemy = {"0.5,0.25"}, .BOSS = {"1"}});
    // The last digit of the sheet's number is dropped: 10235 becomes 1023.
    EXPECT_EQ(group.EnemyGroupID, 1023);
    EXPECT_FLOAT_EQ(group.EnemySpeedX_Speedx, 1.1f);
    // Stored as the remainder to 1: 1 - 0.3 = 0.7.
    EXPECT_FLOAT_EQ(group.Wave.at(0), 0.7f);
    EXPECT_EQ(group.WaveBossSumBaseAddTimes.Max(), 6);
    EXPECT_EQ(group.WaveBossLVUPEneTimes_s, 1.5f);
    // The blank third entry ends the list, so "lost" is left out.
    ASSERT_EQ(group.NEneA.size(), 2U);
    const NEne& slime = group.NEneA[0];
    EXPECT_EQ(std::tuple(slime.Pos, slime.Sca, slime.MT, slime.AddWarp, slime.BlockNK_s, slime.SW),
              std::tuple(5, 120, 1200, 0.5f, 0.25f, 3));
    // The second line has no text for the bat, so its AddWarp stays at -1.
    EXPECT_EQ(group.NEneA[1].AddWarp, -1);
    const LEne& king = group.LEneA.at(0);
    EXPECT_EQ(std::tuple(king.hp, king.Times, king.MT, king.Pos, king.AddWarp),
              std::tuple(900, 2, 152500, 6, 1));
    // A boss's 160 is divided by 100, while the slime above keeps its 120 as it stands.
    EXPECT_FLOAT_EQ(king.Sca, 1.6f);
}

TEST(EnemyGroupSheet, ConvertsRostersAndRejectsWhatItCannotRead) {
    const auto group = Set({.Enemy = {"ER", "cave,forest", "", "1,2-3"}, .BOSS = {"ER", "2-4"}},
                           {.Wave = "many", .BOSS = {"3"}});
    EXPECT_EQ(group.ERMAP, (std::vector<std::string>{"cave", "forest"}));
    // In a roster a blank keeps its place, so the entry after it still has index 1.
    EXPECT_FALSE(group.ERAddRangeTimesList_Normal.at(0));
    const auto rank1 = group.ERAddRangeTimesList_Normal.at(1).value();
    EXPECT_EQ(std::tuple(rank1.cg, rank1.cgr, rank1.ca, rank1.car), std::tuple(1, 0, 2, 1));
    EXPECT_EQ(group.ERAddRangeTimesList_Boss.at(0).value().cgar, 2);
    EXPECT_EQ(group.WaveBossSumBaseAddTimes.Max(), 3);
    // Two enemies need two weights, and one is an error.
    EXPECT_THROW(Set({.Enemy = {"slime", "bat"}, .SyutugenWariai = "1"}, {}), TableError);
    EXPECT_THROW(Set({.Enemy = {"ER", "cave", "two"}}, {}), TableError);
}
