/*
 * Checks when the rewards gathered in a battle reach the player's record. Boxes and coins are
 * handed to the keeper as enemies die, and the end of the battle decides which of them are paid.
 * The tests compare the purse before and after, or read the reward list and the skills on offer.
 */
#include "battle/modes/reward_keeper.h"
#include "data/items/item.h"
#include "support/route_test.h"

namespace {

class RewardKeeper : public RouteTest {
protected:
    DO_Excel_Item itemTable() const override { return DO_Excel_Item::load(); }

    void winBox(GetBattleReward box, int slot) {
        box.mapItemNum = slot;
        box.TreasureBoxLV = 1;
        keeper.GetItemON_WhenEnemyDead(box, 0);
    }
    // Two boxes of crystals, one of boots, one of a broken ring, and seven coins.
    void loot() {
        GetBattleReward crystals;
        crystals.kakuteiCrystal = 5;
        winBox(crystals, 0);
        winBox(crystals, 0);
        GetBattleReward item;
        item.kakuteiItem = &boots();
        winBox(item, 3);
        GetBattleReward ring;
        ring.kakuteiSlotRing = ItemGraphicData::SlotRingType::壊れかけリング;
        winBox(ring, 1);
        keeper.GetCoinON_WhenEnemyDead(7);
    }
    static const ItemOne& boots() { return *DataVI38W::GetEquipItem(0); }
    // Coins, crystals, boots and broken rings.
    std::array<double, 4> purse() const {
        return {mainRecord().coin(), mainRecord().crystal(),
                static_cast<double>(items.haveItem.GetCurrentHaveItemTimes(boots().ItemID)),
                static_cast<double>(DataVI38W::GetSkillRingBrokenTimes())};
    }

    MainBattleMana_NormalType_Item keeper;
};

TEST_F(RewardKeeper, AClearPaysEveryBoxAndAGameOverOnlyTheCoins) {
    const auto [coins, crystals, pairs, rings] = purse();
    loot();
    EXPECT_EQ(DataVI38W::GetMapItemNum(0), 1012);
    keeper.BattleGameOver();
    EXPECT_EQ(purse(), (std::array{coins + 7, crystals, pairs, rings}));

    // The second loot starts from a purse that already holds the 7 coins of the game over. The
    // clear adds 7 more, hence 14, while one pair of boots and one ring in all show that the first
    // loot's boxes were lost for good.
    loot();
    keeper.BattleClearON_Get_Item_Coin();
    EXPECT_EQ(purse(), (std::array{coins + 14, crystals + 2, pairs + 1, rings + 1}));
}

TEST_F(RewardKeeper, OnlyTheFirstClearHasBonusesAndItsSkillWaitsForASlot) {
    keeper.BattleClearON_Set(0, 0);
    ASSERT_TRUE(keeper.IsGetSkill());
    keeper.BattleClearON_Get_Item_Coin();
    std::vector<int> skills;
    for (const GetKakuteiReward& reward : keeper.GetItemList()) {
        EXPECT_TRUE(reward.isFirstBonus);
        // A skill won is not yet owned after the payout. It is only put on offer, in the order of
        // the reward list.
        EXPECT_FALSE(reward.item && items.haveItem.IsGetHave(reward.item->ItemID));
        if (reward.item) skills.push_back(reward.item->ItemID);
    }
    EXPECT_EQ(mainRecord().skillsOnOffer.value_ChangeNOT(), skills);

    // Once stage 0 counts as won, the same setup after a reset lists no reward at all.
    win(0);
    keeper.SetDataReset();
    keeper.BattleClearON_Set(0, 0);
    EXPECT_EQ(keeper.GetItemSlotTimes(), 0);
}

} // namespace
