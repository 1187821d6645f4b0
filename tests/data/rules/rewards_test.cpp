/*
 * Checks what battles pay out: the boxes that a node offers, what an opened box holds, the bonuses
 * of a first clear and the modifiers that a node carries. A node goes through SetGetBattleReward
 * for its slots, while a hand-made box goes straight to SetBoxInItem for its contents. The rules
 * read the main record, the stats and what the player owns, so a test sets these first and asks
 * again after each change. Random outcomes are sampled over many nodes and compared as sets, or as
 * counts with a margin. The derived fixtures replace the item table to control what a box can
 * give.
 */
#include "battle/results/reward.h"
#include "data/rules/reward_rules.h"
#include "engine/core/random.h"
#include "rules_fixture.h"
#include "shell/util/log.h"

#include <set>

namespace {

using ItemGraphicData::SlotRingType;
using TENum::MapBonusType;

class RewardsTest : public RulesFixture {
protected:
    static std::vector<GetBattleReward*> slotsOf(const MapInfoOne_OPD& battle) {
        std::vector<GetBattleReward*> slots;
        return battle.SetGetBattleReward(slots, {});
    }

    // A box of a new node, with an item or with anything else.
    GetBattleReward open(int boxLV, bool isItem, const std::vector<GetKakuteiReward>* earlier = nullptr) {
        // A chance of 2 is beyond certainty and 0 rules the item out, so the caller decides the
        // kind of content and not the dice.
        GetBattleReward box{.TreasureBoxLV = boxLV, .itemKakuritu_s = isItem ? 2.0f : 0};
        // The new node has a seed of its own, so repeated calls sample different contents.
        GameConst_Item::SetBoxInItem(box, node(400).MapInfoUID(), earlier);
        return box;
    }

    int ringsIn200(int boxLV, const std::vector<GetKakuteiReward>* earlier = nullptr) {
        int rings = 0;
        for (int i = 0; i < 200; ++i)
            rings += open(boxLV, false, earlier).kakuteiSlotRing == SlotRingType::壊れかけリング;
        return rings;
    }
};

TEST_F(RewardsTest, BoxLevelsFollowTheBaseLevelAndTheRunsVersion) {
    const std::tuple<int, int, std::set<int>> cases[] = {
        {141, 19, {1, 2}},           {141, 20, {2, 3}},        {141, 39, {2, 3}},
        {141, 40, {2, 3, 4}},        {141, 49, {2, 3, 4}},     {141, 50, {3, 4}},
        {141, 59, {3, 4}},           {141, 60, {3, 4, 5}},     {141, 89, {3, 4, 5}},
        {141, 90, {3, 4, 5, 6}},     {141, 129, {3, 4, 5, 6}}, {141, 130, {4, 5, 6, 7}},
        {134, 119, {3, 4, 5, 6}},    {134, 120, {4, 5, 6, 7}}, {141, 199, {4, 5, 6, 7}},
        {141, 200, {4, 5, 6, 7, 8}}, {-1, 1, {1, 2}},          {133, 600, {3, 4, 5, 6, 7, 8}},
    };
    // The version moves some steps: the set {4, 5, 6, 7} starts at level 130 in version 141 but at
    // 120 in version 134.
    for (const auto& [version, level, expected] : cases) {
        mainRecord().game1StartVer.setValue(version);
        std::set<int> firstLevels;
        std::set<std::size_t> counts;
        for (int i = 0; i < 300; ++i) {
            const auto slots = slotsOf(node(level));
            firstLevels.insert(slots.at(0)->TreasureBoxLV);
            counts.insert(slots.size());
        }
        // Equality asks for both directions: each expected level turned up among the 300 nodes,
        // and no other did.
        EXPECT_EQ(firstLevels, expected) << version << ", level " << level;
        EXPECT_LE(*counts.rbegin(), 3U);
        // Each of these nodes ends its group.
        EXPECT_EQ(*counts.begin(), version >= 134 ? 2U : 1U);
    }
}

TEST_F(RewardsTest, SlotsRepeatAndLeaveTheOuterSequenceAlone) {
    const MapInfoOne_OPD& treasure = node(70, MapBonusType::Bonus);
    const std::string first = QVRLog::strList(slotsOf(treasure));
    // Moves the shared sequence on between the two calls. Slots drawn from it would now differ, so
    // equal ones must come from the node itself.
    engine::random().value();
    // A copy of the generator's state. Both making the slots and filling a box have to leave the
    // shared generator equal to it.
    const engine::Random before = engine::random();
    const auto slots = slotsOf(treasure);
    EXPECT_EQ(QVRLog::strList(slots), first);
    ASSERT_EQ(slots.size(), 3U);
    EXPECT_EQ(slots[2]->TreasureBoxLV, slots[0]->TreasureBoxLV);
    GameConst_Item::SetBoxInItem(*slots[0], treasure.MapInfoUID(), nullptr);
    EXPECT_EQ(engine::random(), before);
}

TEST_F(RewardsTest, ChancesRiseWithClearsAndVanishOnceTakenOrLost) {
    MapInfoOne_OPD& battle = node(5);
    const GetBattleReward fresh = *slotsOf(battle)[0];
    EXPECT_EQ(fresh.kakuritu_s, fresh.displayKakuritu_s);

    battle.setClearTimes(3);
    battle.setPlayTimes(3);
    // What one clear adds, which shrinks as the box level grows: 0.04 / 1.3 ≈ 0.031 for level 1
    // and 0.04 / 2 = 0.02 for level 2. Three clears of a level 2 box thus add 0.06 before the
    // factor 1.03.
    const float perClear = 0.04f / (0.7f * static_cast<float>(fresh.TreasureBoxLV) + 0.6f);
    EXPECT_NEAR(slotsOf(battle)[0]->kakuritu_s, 1.03f * (fresh.kakuritu_s + 3 * perClear), 1e-6);

    // Once the item is taken the real chance falls to 0, while the displayed one keeps its first
    // value.
    DataVI38W::SetMapItemNum(battle.MapInfoUID(), 1);
    EXPECT_EQ(slotsOf(battle)[0]->kakuritu_s, 0);
    EXPECT_EQ(slotsOf(battle)[0]->displayKakuritu_s, fresh.displayKakuritu_s);

    stats.addItem_s = 100;
    EXPECT_TRUE(slotsOf(battle)[1]->isKakutokuOK);
    // Four plays against three clears mean one lost battle, which closes the second slot in spite
    // of the raised item chance.
    battle.setPlayTimes(4);
    EXPECT_FALSE(slotsOf(battle)[1]->isKakutokuOK);
    // With no game over yet, even a new node that was never lost keeps its second slot closed.
    mainRecord().gameOverTiems.setValue(0);
    EXPECT_FALSE(slotsOf(node(5))[1]->isKakutokuOK);
}

TEST_F(RewardsTest, RingsAndCrystalsComeOnlyFromPlainBoxes) {
    // A level 1 box holds a ring with the chance 1.5 × 0.44, and 1.5 × 0.14 once two were found.
    EXPECT_NEAR(ringsIn200(1), 132, 20);
    EXPECT_EQ(ringsIn200(5), 0);
    // A ring among the earlier rewards rules out a second one, although none has been added to the
    // save yet.
    const std::vector<GetKakuteiReward> withRing{{.slot = SlotRingType::壊れかけリング}};
    EXPECT_EQ(ringsIn200(1, &withRing), 0);
    DataVI38W::AddSkillRingBrokenVer();
    DataVI38W::AddSkillRingBrokenVer();
    EXPECT_NEAR(ringsIn200(1), 42, 17);

    // The order matters here. The first two boxes must leave the timer high, since the third still
    // has to pay a crystal, and that payment brings the timer down to 500 or less.
    mainRecord().crystalGetTimer.setValue(20000);
    EXPECT_EQ(open(5, false).kakuteiItem->BLV, 5);
    EXPECT_EQ(open(4, true).kakuteiCrystal, 0);
    EXPECT_EQ(open(4, false).kakuteiCrystal, 1);
    EXPECT_LE(mainRecord().crystalGetTimer.value(), 500);
}

class FewItemsTest : public RewardsTest {
protected:
    // First, Second and Third form a chain: each of the later two names the one before it in
    // ParentHaveCheckA. No row has level 4 or 5, so boxes of those levels have to look elsewhere.
    DO_Excel_Item itemTable() const override {
        // The fallback shard would always give way to a skill, were it drawn like the stage's items.
        return DO_Excel_Item::load({"items",
                                    "ItemID\tName\tBLV\tParentHaveCheckA\tOK_MRSType12\tReKakuritu\n"
                                    "100\tShard\t1\t\telsewhere\t1\n32000\tShoes\t1\n252300\tKnife\t8\n"
                                    "1\tFirst\t2\n2\tSecond\t3\t1\n3\tThird\t3\t2\n"});
    }
};

TEST_F(FewItemsTest, ABoxGivesPrerequisitesFirstAndIsNeverEmpty) {
    // A level 4 box goes down to the lower levels. With nothing owned, Second and Third are shut,
    // so all 20 boxes give item 1. Owning item 1 opens item 2, and Third stays shut until item 2
    // is owned as well.
    for (const int next : {1, 2}) {
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(open(4, true).kakuteiItem->ItemID, next);
        obtain(next);
    }

    // A new player is not given the shoes, and the stage drops nothing else of that level.
    mainRecord().gameOverTiems.setValue(1);
    EXPECT_EQ(open(1, true).kakuteiItem->ItemID, ItemIDC::青い欠片);
    EXPECT_EQ(open(5, false).kakuteiItem->ItemID, SkillID::投げナイフ連射);
}

class StageItemsTest : public RulesFixture {
protected:
    DO_Excel_Item itemTable() const override {
        return DO_Excel_Item::load({"items",
                                    "ItemID\tName\tBLV\tOK_MRSType12\n"
                                    "32000\tShoes\t1\n1\tFirst\t1\n2\tSecond\t2\telsewhere\n3\tThird\t3\n"});
    }
};

// A level that an earlier stage had stays in the table, empty, and a draw through it takes a turn of the
// dice.
TEST_F(StageItemsTest, AllStagesShareOneTableWhoseLevelsStay) {
    const MRS_Map_DatabaseOne elsewhere({.MRSOneMapIntID = 7, .Type1 = "elsewhere"});
    EXPECT_EQ(elsewhere.GetOKBoxLVItemListDict(),
              (ItemsByBoxLV{{1, {&item(32000), &item(1)}}, {2, {&item(2)}}, {3, {&item(3)}}}));
    // Asked for after the other stage on purpose: level 2 is a key here because that stage put it
    // there.
    const ItemsByBoxLV& here = stage.GetOKBoxLVItemListDict();
    EXPECT_EQ(here, (ItemsByBoxLV{{1, {&item(32000), &item(1)}}, {2, {}}, {3, {&item(3)}}}));

    engine::random() = engine::Random(5);
    // Level 2 is empty, so the draw goes on to level 1, where both items have BLV 1.
    EXPECT_EQ(ItemDataMana::GetRandItem(here, 2)->BLV, 1);
    engine::Random twoDraws(5);
    twoDraws.bits();
    twoDraws.bits();
    EXPECT_EQ(engine::random(), twoDraws);
    EXPECT_TRUE(log.errors.empty());
}

class CollectablesTest : public RewardsTest {
protected:
    DO_Excel_Item itemTable() const override {
        DO_Excel_Item table = RewardsTest::itemTable();
        // Added to the full table, so the three compete with the ordinary items that a level 4 box
        // can give.
        for (const int id : {ItemIDC::ハルパー, ItemIDC::騎士のマント, ItemIDC::騎士のマントp1})
            table.param.push_back({.ItemID = id, .BLV = 4});
        return table;
    }

    int percentOf(int id) {
        int found = 0;
        for (int i = 0; i < 1000; ++i)
            found += open(4, true).kakuteiItem->ItemID == id;
        // Whole percent, rounded down: 273 finds of 1000 give 27.
        return found / 10;
    }
};

// Apart from the favour, each comes from about 2% of the boxes.
TEST_F(CollectablesTest, AreFavouredOneAfterAnotherUntilFound) {
    // The figures fit a favour of about 25% on top of the usual 2%. A second favour of that size
    // counts in the 75% of boxes that the first leaves over, and 0.75 × 25 is about 19.
    EXPECT_NEAR(percentOf(ItemIDC::騎士のマント), 27, 4);
    EXPECT_NEAR(percentOf(ItemIDC::ハルパー), 19, 4) << "the cloak wins where both are drawn";
    EXPECT_LT(percentOf(ItemIDC::騎士のマントp1), 5);
    // Finding the cloak ends its favour and passes it to the p1 cloak, which had none until now.
    obtain(ItemIDC::騎士のマント);
    EXPECT_LT(percentOf(ItemIDC::騎士のマント), 5);
    EXPECT_NEAR(percentOf(ItemIDC::騎士のマントp1), 27, 4);
}

TEST_F(RewardsTest, TheVeryFirstClearPaysCoinsAndSwordRain) {
    mainRecord().gameOverTiems.setValue(0);
    stats.potion = 5;
    MapInfoOne_OPD& start = node(1);
    const auto bonuses = start.GetFirstBounus();
    // The order is part of the rule: the potion comes first, then the coins, then the skill. The
    // assertion guards the indexing below.
    ASSERT_EQ(bonuses.size(), 3U);
    EXPECT_NEAR(GetKakuteiReward::NewGetFirstBonus(bonuses[1]).coin, 92.5, 1.5);
    EXPECT_EQ(GameConst_Item::GetFirstBonusInBox(start, {}, bonuses[2], 0).item->ItemID,
              SkillID::ソードレイン);

    // The potion heals only on a row deeper than any cleared.
    EXPECT_TRUE(bonuses[0].IsFastBonusRealGet(start));
    map.tool.progress.deepestClear = &start;
    // Depth follows the parents and not the level. A level 2 node without a parent is no deeper
    // than the cleared start, while a child of the start is.
    EXPECT_FALSE(bonuses[0].IsFastBonusRealGet(node(2)));
    EXPECT_TRUE(bonuses[0].IsFastBonusRealGet(node(2, MapBonusType::Normal, &start)));
}

TEST_F(RewardsTest, NodeBonusesStartPlainAndNeverDoubleUp) {
    using Bonus = GameConst_Stage::MapEachBunus;
    const auto listsAt = [&](int level) {
        std::set<std::vector<Bonus>> lists;
        for (int i = 0; i < 1000; ++i)
            lists.insert(node(level, MapBonusType::Hard1).GetMapEachBunus());
        return lists;
    };
    // On level 4 all 1000 nodes share one list, so the modifiers begin to vary on level 5.
    EXPECT_EQ(listsAt(4).size(), 1U);

    stage.Coin_s = 1;
    const auto lists = listsAt(5);
    // Makes sure that the loop below sees a real variety and does not pass on a few plain lists.
    EXPECT_GT(lists.size(), 15U);
    for (const auto& list : lists) {
        EXPECT_EQ(std::ranges::count(list, Bonus::コイン30P増), 0);
        // Counts by enum range, so the values that lower the number of enemies must stay next to
        // each other in the enum. A list may hold one of them at most.
        EXPECT_LE(std::ranges::count_if(
                      list, [](Bonus b) { return b >= Bonus::敵数30P減 && b <= Bonus::敵数10P減; }),
                  1);
    }

    mainRecord().gameOverTiems.setValue(3);
    EXPECT_EQ(listsAt(5), (std::set<std::vector<Bonus>>{{}, {Bonus::コイン20P増}}));
}

} // namespace
