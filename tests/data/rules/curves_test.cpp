/*
 * Checks growth, prices, box chances, coins and map layout at the points where their rules change.
 * Growth and arena bonuses read the saved player data, so tests write that first. Branching and
 * town rules read the map, so nodes, rows and the deepest town are set up by hand before the
 * calls. Random rules are judged by repeated draws.
 */
#include "data/rules/growth.h"
#include "data/rules/reward_rules.h"
#include "data/rules/route_rules.h"
#include "data/rules/shop_rules.h"
#include "rules_fixture.h"

namespace {

using CurvesTest = RulesFixture;

TEST_F(CurvesTest, ShadowSwordsAndTheCrystalLevelUpAtTheirThresholds) {
    namespace Sword = GameConst_ShadowSword;
    // Each pair is a level and the total at which it is left: 499 is still level 0, and 500 is
    // level 1.
    const std::pair<int, double> thresholds[] = {
        {0, 500},      {4, 13000},     {9, 79000},       {19, 434000},      {29, 1161000},
        {49, 6961000}, {99, 59461000}, {199, 438461000}, {299, 1325961000}, {369, 2442461000}};
    for (const auto& [level, exp] : thresholds) {
        EXPECT_EQ(Sword::GetNextExpLine(level), exp);
        EXPECT_EQ(Sword::GetLV_Gold(exp - 1), level);
        EXPECT_EQ(Sword::GetLV_Gold(exp), level + 1);
    }
    // Level 370 is the last, so its next threshold is a number out of practical reach.
    EXPECT_EQ(Sword::GetNextExpLine(370), 1e25);
    EXPECT_EQ(Sword::GetParame_Gold(0, 9), 28);
    // 500 is the first threshold, so this is level 1, one point above level 0.
    EXPECT_EQ(Sword::GetParame_Gold(500, 9), 29);

    EXPECT_EQ(GameConst_Crystal::GetParame_Gold(1999), 0);
    EXPECT_FLOAT_EQ(GameConst_Crystal::GetParame_Gold(2000), 0.06f);
    // The call without an argument reads the stored total, so it has to be set first.
    DataVI38W::SetGoldSilverCrystal(889942000);
    EXPECT_TRUE(GameConst_Crystal::IsMaxLV());
    EXPECT_FLOAT_EQ(GameConst_Crystal::GetParame_Gold(), 0.75f);
}

TEST_F(CurvesTest, TheArenaBonusNeedsARankAndACount) {
    EXPECT_EQ(GameConst_Tougizyou::GetAddKyoukasekiBairitu(), 0);
    // Rank 0 is the best and earns 50, but only with a count above zero; rank 4 earns nothing.
    for (const auto& [rank, count, bonus] :
         {std::tuple{0, 0, 0}, {0, 4, 50}, {1, 4, 30}, {2, 4, 20}, {4, 4, 0}}) {
        DataVI38W::SetOtherDict(DataVI38W::OtherDictID::Slime1MyRank, rank);
        DataVI38W::SetOtherDict(DataVI38W::OtherDictID::Slime1MaxRank, count);
        EXPECT_EQ(GameConst_Tougizyou::GetAddKyoukasekiBairitu(), static_cast<float>(bonus))
            << rank << '/' << count;
    }
}

TEST_F(CurvesTest, PricesAreRound) {
    using namespace GameConst_Shop;
    const auto price = [](int id, int rarity, float factor) {
        return GetShopCost(ItemOne({.ItemID = id, .BLV = rarity, .ShopCost_s = factor}));
    };
    // The first four share a base of 1000, as -0.3 gives 700. 1295 becomes 1300, 1215 becomes 1200
    // and 1250 stays, which fits rounding to steps of 50. In the slot costs, 0 means free and -1
    // that there is no further price.
    const std::pair<double, double> cases[] = {
        {price(1, 2, 0.295f), 1300},      {price(1, 2, 0.215f), 1200},       {price(1, 2, 0.25f), 1250},
        {price(1, 2, -0.3f), 700},        {price(1, 9, 0), 200000},          {price(250000, 7, 0), 36000},
        {GetCrystalCost(299), 1},         {GetCrystalCost(300), 2},          {GetSkillSellCost(8), 5000},
        {GetSlotUnlockCost(3), 0},        {GetSlotUnlockCost(11), 200000},   {GetSlotUnlockCost(12), -1},
        {GetSlotSkillLVUPCost(2), 10000}, {GetSlotSkillLVUPCost(10), 40000}, {GetSlotSkillLVUPCost(11), -1},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST_F(CurvesTest, BoxChancesJumpAtTheEndOfTheirClimb) {
    // Box 3 shows the jump: 0.27425 at level 119, then 0.3 at 120. Box 9 has no chance even at
    // level 500.
    const std::tuple<int, int, float> cases[] = {
        {10, 1, 0.1375f},  {20, 1, 0.15f},    {35, 2, 0.175f},   {70, 2, 0.25f},    {119, 3, 0.27425f},
        {120, 3, 0.3f},    {100, 4, 0.2125f}, {160, 4, 0.3f},    {110, 5, 0.1625f}, {160, 5, 0.25f},
        {135, 6, 0.1625f}, {180, 6, 0.25f},   {180, 7, 0.1625f}, {240, 7, 0.25f},   {0, 8, 0.11f},
        {250, 8, 0.1625f}, {300, 8, 0.25f},   {500, 9, 0}};
    for (const auto& [level, box, chance] : cases)
        EXPECT_NEAR(GameConst_Item::GetBoxKakuritu(level, box), chance, 1e-6) << level;
}

TEST_F(CurvesTest, CoinsSpanTheirRange) {
    const std::tuple<int, bool, int, int> cases[] = {
        {1, false, 26, 27}, {10, false, 46, 50}, {10, true, 60, 65}};
    for (const auto& [level, isBoss, least, most] : cases) {
        const MapInfoOne_OPD& battle = node(level);
        // Sorted, so its first and last elements are the least and the most paid. 200 draws are
        // enough to meet both ends of ranges this narrow.
        std::set<int> paid;
        for (int i = 0; i < 200; ++i)
            paid.insert(GameConst_Item::SetGetBattleCoin(battle, isBoss));
        EXPECT_EQ(std::pair(*paid.begin(), *paid.rbegin()), std::pair(least, most)) << level;
    }
}

TEST_F(CurvesTest, TheMapBranchesAfterHardGroupsAndCorridorsButNotInAWideRow) {
    using TENum::MapBonusType;
    // Draws 4000 times and turns the tallies into percentages by dividing by 40. The tolerance of
    // 3 points is about four standard deviations or more at that number.
    const auto expectPercents = [](const MapInfoOne_OPD& after, std::array<int, 3> ofOneTwoThree) {
        std::array<int, 3> times{};
        for (int i = 0; i < 4000; ++i) {
            // Reset for each draw, since the call works on the count it is given.
            int count = 1;
            GameConst_MRS::MRSMake_NextGroupTimes(after, count);
            // at() throws if the rule yields fewer than one or more than three branches.
            ++times.at(count - 1);
        }
        for (std::size_t i = 0; i < times.size(); ++i)
            EXPECT_NEAR(times[i] / 40.0, ofOneTwoThree[i], 3)
                << i + 1 << " after node " << after.MapInfoUID();
    };
    MapInfoOne_OPD* last = &node(1, MapBonusType::Hard1);
    // After a hard group the path never continues as a single one.
    expectPercents(*last, {0, 15, 85});
    for (int length = 1; length <= 3; ++length) {
        // Hangs each node on the one before it, which makes the corridor longer by one.
        last = &node(1, MapBonusType::Normal, last);
        // From the third node on a single path is ruled out, and its 20% goes to two branches: 65
        // + 20 = 85.
        expectPercents(*last, length < 3 ? std::array{20, 65, 15} : std::array{0, 85, 15});
    }

    auto& row = map.normalWorldMapInfoList.mapSideNxDict[last->mapIcoInfoData.ny];
    // Replaces the row with five entries. They may all be the same node, since only their number
    // matters here.
    row.assign(5, &last->mapIcoInfoData);
    // A sixth entry, but a town, so the row doesn't count as wide and the odds stay the same.
    row.push_back(&town(1).mapIcoInfoData);
    expectPercents(*last, {0, 85, 15});
    // The sixth entry that isn't a town makes the row wide, and from then on one path follows.
    row.push_back(&last->mapIcoInfoData);
    expectPercents(*last, {100, 0, 0});
}

TEST_F(CurvesTest, TownsHaveTheirFacilitiesAndFallDueByRow) {
    using namespace GameConst_Town;
    const auto facilities = [](const MapInfoOne_OPD& place) {
        return std::tuple(IsKaziya(place), IsByouin(place), IsTougizyou(place), IsSinden(place));
    };
    // No town exists yet, so there is no row to aim for.
    EXPECT_EQ(GameConst_MRS::NextTargetNY(), -1);
    MapInfoOne_OPD& first = town(3);
    EXPECT_EQ(facilities(first), std::tuple(true, false, true, false));
    EXPECT_EQ(facilities(town(10)), std::tuple(false, true, false, true));
    EXPECT_EQ(facilities(town(4)), std::tuple(false, true, false, false));
    EXPECT_EQ(KaziyaLV(first), 2);
    EXPECT_EQ(KaziyaLV(town(80)), 6);

    // Set by hand: the rows until the next town are counted from here.
    map.tool.progress.deepestTown = &first;
    MapInfoOne_OPD* last = &first;
    for (int row = 1; row <= 10; ++row) {
        last = &node(row, TENum::MapBonusType::Normal, last);
        // Due after the ninth row only. The tenth answers no again, so the check is for that exact
        // row, not for any row past it.
        EXPECT_EQ(GameConst_MRS::MRSMake_NextGroupTimesAndIsTown(*last), row == 9) << row;
    }
    // From row 9 the next target is row 22; as far down as row 499 there is none left, which is
    // again -1.
    EXPECT_EQ(GameConst_MRS::GetNextTargetNY(9), 22);
    EXPECT_EQ(GameConst_MRS::GetNextTargetNY(499), -1);
}

} // namespace
