/*
 * Gives reward and route rules bodies that do nothing: lists passed in gain no entries, coins come
 * to 0, and the yes-or-no rules answer no.
 */
#include "data/rules/reward_rules.h"
#include "data/rules/route_rules.h"

void GetBattleReward::PoolAllReset() {}
void GetBattleReward::KakurituCheck(const MapInfoOne_OPD&) {}

void GameConst_Item::SetGetBattleReward(std::vector<GetBattleReward*>&, const MapInfoOne_OPD&,
                                        const std::vector<GameConst_Stage::MapEachBunus>&) {}
int GameConst_Item::SetGetBattleCoin(const MapInfoOne_OPD&, bool) {
    return 0;
}
void GameConst_Item::SetGetFirstBonus(std::vector<GetBattleOtherBonus>&, const MRS_GroupOne_OPD&,
                                      const MapInfoOne_OPD&) {}
void GameConst_Item::SetGetGuildBonus(std::vector<GetBattleOtherBonus>&, const MapInfoOne_OPD&) {}

// The empty list means that no stage bonus applies.
std::vector<GameConst_Stage::MapEachBunus> GameConst_Stage::GetMapEachBonusList(const MapInfoOne_OPD&) {
    return {};
}

// `nextTimes` and `isTown` are passed by reference, so here and in the next function they keep the
// values that the caller gave them.
void GameConst_MRS::MRSMake_NextGroupTimes(const MapInfoOne_OPD&, int&) {}
void GameConst_MRS::MRSMake_NextGroupTimesAndIsTown(const MapInfoOne_OPD&, int&, bool&) {}
bool GameConst_MRS::MRSMake_NextGroupTimesAndIsTown(const MapInfoOne_OPD&) {
    return false;
}
bool GameConst_MRS::MRSMake_NextGroupTimesAndIsTown_StageClear(const MapInfoOne_OPD&) {
    return false;
}
