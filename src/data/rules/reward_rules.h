// What a battle pays: its treasure boxes and their contents, its coins, and the bonuses of a first clear.
// Saves hold only seeds, so the number and order of the draws in each rule must never change. A rule draws
// from the caller's seeded section unless it says that it opens its own.
#pragma once

#include "data/rules/reward_slot.h"
#include "data/rules/stage_rules.h"

#include <vector>

struct GetKakuteiReward;
class MRS_GroupOne_OPD;

namespace GameConst_Item {

// Appends the node's box slots, by the rules of the version at which the run started.
void SetGetBattleReward(std::vector<GetBattleReward*>& getBattleRewardList, const MapInfoOne_OPD& info,
                        const std::vector<GameConst_Stage::MapEachBunus>& mapEachBunusList);
// Appends one to three box levels.
void GetBoxLVs_v134(int MapBaseLV, std::vector<int>& list, bool isBoss);
// The chance of winning a box of this level, before any bonus.
float GetBoxKakuritu(int MapBaseLV, int BoxLV);

// Runs that started before version 134, and every first run, draw a sum for the node and spend it on slots.
float GetItemSumLV(int MapBaseLV);
void GetBoxLVs(float& ItemSumLV, float& kakurituPower, int& lv, int& times);
float GetKakuritu(int rlv);

// Fixes what a won box holds, in a section of its own. The list is what this battle has given so far, or
// null.
void SetBoxInItem(GetBattleReward& one, int MapInfoUID,
                  const std::vector<GetKakuteiReward>* getRewardListWhenBattleEnd);
// The same where the player has paid for the box to hold an item.
void SetBoxInItemKakutei(GetBattleReward& one, int MapInfoUID);
// The factor on a box's chance of a ring, which falls with the rings found and most of all at low levels.
float ringScarcity(int ringsFound, int baseLV);
// A random level of at most `BLV`.
int LVTyousei(int BLV);
int GetRingTimesAtGetRewardListWhenBattleEnd(const std::vector<GetKakuteiReward>& rewards);

// A battle's coins, before the hero's and the node's coin bonuses.
int SetGetBattleCoin(const MapInfoOne_OPD& info, bool isBoss);
// The share of coins that the last node of a group adds.
float GetBossCoinBonus(float MapBaseLV);

// These append the bonuses of a first clear, and of a guild quest.
void SetGetFirstBonus(std::vector<GetBattleOtherBonus>& getFirstBonusList, const MRS_GroupOne_OPD& groupOPD,
                      const MapInfoOne_OPD& info);
void SetGetGuildBonus(std::vector<GetBattleOtherBonus>& getBonusList, const MapInfoOne_OPD& info);
// Whether the node's first clear gives skills.
bool IsSkillKakutei(const MapInfoOne_OPD& info);
// These draw a bonus's skill into the reward, in a section of their own. `skillTimes` counts earlier ones.
GetKakuteiReward GetFirstBonusInBox(const MapInfoOne_OPD& info, GetKakuteiReward reward,
                                    const GetBattleOtherBonus& firstBonus, int skillTimes);
GetKakuteiReward GetGuildBonusInBox(const MapInfoOne_OPD& info, GetKakuteiReward reward,
                                    const GetBattleOtherBonus& firstBonus);

// Gives the cloak and the sword of the first game over, once.
void HatuSibou();

} // namespace GameConst_Item
