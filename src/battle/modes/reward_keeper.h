// The boxes and coins won in a normal battle. The clear pays them, all but skills, which it puts on offer in
// the save with the rest of what it pays; each skill leaves the offer in the moment that it is placed or
// sold. So a game killed at any step of the result keeps the reward, once, and offers its skills again at the
// next start. A game over keeps only the coins.
#pragma once

#include "battle/results/reward.h"
#include "engine/core/callback.h"

#include <vector>

class MainBattleMana_NormalType_Item {
public:
    void SetDataReset();

    // A killed enemy carried a box, or coins.
    void GetItemON_WhenEnemyDead(GetBattleReward& one, int MapInfoUID);
    void GetCoinON_WhenEnemyDead(int t) { getBattleCoin += t; }

    // Adds the first-clear and bonus-quest rewards. Call it before the route map counts the clear.
    // `damageTaken` is what the guarded sword suffered.
    void BattleClearON_Set(int MapInfoUID, double damageTaken);
    // Pays out, rings too, and puts the skills on offer.
    void BattleClearON_Get_Item_Coin() const;
    void BattleGameOver();

    // Hands over a ring, and puts a skill into a slot. Neither needs a battle.
    static void ClearWindowClose_Get_Slot(ItemGraphicData::SlotRingType type);
    static void ClearWindowClose_Get_Skill(int slotID, const ItemOne& currentItem);
    // Opens the skill window on a skill that is on offer; `closed` runs once it is placed or sold.
    static void OfferSkill(const ItemOne& skill, const engine::Action& closed);
    // Offers, one after another, the skills that a game ended before it placed them.
    static void OfferSkillsLeft();

    // The rewards in the order won.
    const std::vector<GetKakuteiReward>& GetItemList() const { return getRewardListWhenBattleEnd; }
    GetKakuteiReward GetItemSlotInfo(int id) const { return GetItemList().at(static_cast<std::size_t>(id)); }
    int GetItemSlotTimes() const { return static_cast<int>(GetItemList().size()); }
    int GetCoin() const { return getBattleCoin; }
    bool IsGetSkill() const;

private:
    void addFirstClearBonuses(const MapInfoOne_OPD& info);
    void addQuestBonuses(const MapInfoOne_OPD& info);

    std::vector<GetKakuteiReward> getRewardListWhenBattleEnd;
    int getBattleCoin = 0;
};
