/*
 * Checks the upgrade and box point rules against the save data. Apart from the stone table, a test
 * changes counts in the save, calls a rule and reads the result, so each check depends on the
 * calls before it.
 */
#include "hero/upgrades/box_points.h"
#include "hero/upgrades/upgrade_rules.h"
#include "support/log_capture.h"
#include "support/save_test.h"

using namespace KyoukasekiMana;
using enum DataVI38W::ItemEXPType;
using UpgradeRules = SaveTest;

TEST_F(UpgradeRules, StonesGrantedRiseWithTheLevelReached) {
    // Neighbours on both sides of a jump catch a bound that is off by one: 89 gives 0 and 90 gives
    // 1, 149 gives 9 and 150 gives 13.
    for (const auto& [level, stones] : {std::pair{89, 0},
                                        {90, 1},
                                        {99, 1},
                                        {100, 5},
                                        {110, 6},
                                        {149, 9},
                                        {150, 13},
                                        {170, 15},
                                        {199, 17},
                                        {200, 20},
                                        {300, 32},
                                        {500, 56}})
        EXPECT_EQ(GetKyoukaSekiTimes(level), stones) << level;
}

TEST_F(UpgradeRules, LevelsAreBoughtToTheLastStoneAndAResetRefundsThem) {
    DataVI38W::AddKyoukaseki(469);
    for (int level = 0; level < 3; ++level)
        EXPECT_TRUE(LVUP(Kyouka_SordATK));
    // Of 469 stones 19 are left, one short of the 20 that the next upgrade costs. The stone added
    // below makes up for it, and the reset gives back 450 + 20 = 470.
    EXPECT_EQ(GetUSEKyoukaseki(Kyouka_SordATK), 450);
    EXPECT_FALSE(LVUP(Kyouka_SkillYaminoRuneSizes));
    DataVI38W::AddKyoukaseki(1);
    EXPECT_TRUE(LVUP(Kyouka_SkillYaminoRuneSizes));
    EXPECT_EQ(DataVI38W::GetLeftKyoukaSeki(), 0);

    LVReset();
    UseLeftResetTicket();
    EXPECT_EQ(DataVI38W::GetLeftKyoukaSeki(), 470);
    EXPECT_EQ(GetLeftResetTicket(), 2);
}

TEST_F(UpgradeRules, ValuesAndRequirementsFollowTheCurrentLevel) {
    EXPECT_EQ(GetParameter(Kyouka_AddStageLV, 0), 0);
    EXPECT_EQ(GetParameter(Kyouka_AddStageLV, 1), 3);
    // The requirement is read before each increase, so the four values belong to the counts 0 to
    // 3. The parameter after the loop is that of count 4.
    for (const int required : {100, -1, 150, -1}) {
        EXPECT_EQ(KyoukaZyoukenLV(Kyouka_SkillKakera), required);
        DataVI38W::PlusOtherItem(Kyouka_SkillKakera, 1);
    }
    EXPECT_EQ(GetParameter(Kyouka_SkillKakera, 0), 40);

    EXPECT_EQ(GetCost(FirstBook, 4), 99999);
    EXPECT_EQ(GetParameter(FirstBook, 1), 0);
    EXPECT_EQ(LimitLV(FirstBook), -1);
}

TEST_F(UpgradeRules, EachBoxLevelHasItsOwnPoints) {
    namespace points = ItemKakuteiBoxCostSkillMana;
    LogCapture log;
    DataVI38W::SetOtherItem(TakarabakoPoint10, 12);
    points::UseTakarabakoPoint(10);
    points::PlusTkarabakoPoint(11);
    EXPECT_EQ(points::GetCurrentTakarabakoPoint(10), 2);
    EXPECT_EQ(points::GetCurrentTakarabakoPoint(4), 1);
    EXPECT_TRUE(log.contains("宝箱LVエラー LV:11"));
}
