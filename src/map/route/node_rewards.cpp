/*
 * Works out what a won battle on a node pays: reward slots, coins, first-time and guild bonuses.
 * Nearly every draw is made while an object from RandInRandOKFixStart is held, with a seed of its
 * own kind, so these objects must outlive the calls below them.
 */
#include "data/rules/reward_rules.h"
#include "data/rules/rule_basis.h"
#include "engine/core/math.h"
#include "map/route/route_map.h"
#include "save/battle_stats.h"

namespace {

constexpr int kFirstGuildLevel = 35;
constexpr float kGuildChance = 0.08f;
constexpr int kIdsBetweenGuildQuests = 19;

} // namespace

std::vector<GetBattleReward*>&
MapInfoOne_OPD::SetGetBattleReward(std::vector<GetBattleReward*>& getBattleRewardList,
                                   const std::vector<GameConst_Stage::MapEachBunus>& mapEachBunusList) const {
    getBattleRewardList.clear();
    GetBattleReward::PoolAllReset();
    {
        // The inner braces end this section before the next one starts. This seed is a constant,
        // whereas the win seed below moves with clearTimes().
        const auto slots = RandInRandOKFixStart(rules::kRewardSlotsSeed);
        GameConst_Item::SetGetBattleReward(getBattleRewardList, *this, mapEachBunusList);
    }
    const auto wins = RandInRandOKFixStart(clearTimes() + rules::kRewardWinSeed);
    for (GetBattleReward* slot : getBattleRewardList)
        slot->KakurituCheck(*this);
    return getBattleRewardList;
}

int MapInfoOne_OPD::SetGetBattleCoin(float MapEachBunus_CoinUPs, bool isBoss) const {
    const auto coins = static_cast<float>(GameConst_Item::SetGetBattleCoin(*this, isBoss));
    // The two bonuses are added together before they multiply: 100 coins with 0.25 and 0.5 give
    // 175.
    return engine::toInt((1 + GameDataMana::inst->addCoin_s + MapEachBunus_CoinUPs) * coins);
}

std::vector<GetBattleOtherBonus> MapInfoOne_OPD::GetFirstBounus() const {
    const auto section = RandInRandOKFixStart(rules::kBonusSeed);
    std::vector<GetBattleOtherBonus> bonuses;
    GameConst_Item::SetGetFirstBonus(bonuses, *groupOPD, *this);
    return bonuses;
}

std::vector<GameConst_Stage::MapEachBunus> MapInfoOne_OPD::GetMapEachBunus() const {
    const auto section = RandInRandOKFixStart(rules::kBonusSeed);
    return GameConst_Stage::GetMapEachBonusList(*this);
}

bool MapInfoOne_OPD::IsGuildBonus() const {
    if (!GameDataMana::inst->isGuildHatHave || playTimes() != 1) return false;
    for (int id = 0; id <= MapInfoUID(); ++id) {
        if (!MapRootSystemMana::GetInfo(id)->IsGuildBonus2()) continue;
        if (id == MapInfoUID()) return true;
        // The loop's own step adds one more, so after a hit at id 3 the next node tried is 23. A
        // node that passes IsGuildBonus2 within that gap gets no quest.
        id += kIdsBetweenGuildQuests;
    }
    return false;
}

bool MapInfoOne_OPD::IsGuildBonus2() const {
    if (GetMapBaseLV(true) < kFirstGuildLevel) return false;
    const auto section = RandInRandOKFixStart(rules::kGuildRollSeed);
    return QVRRandom::chance(kGuildChance);
}

std::vector<GetBattleOtherBonus> MapInfoOne_OPD::GetGuildBounus() const {
    const auto section = RandInRandOKFixStart(rules::kGuildRewardSeed);
    std::vector<GetBattleOtherBonus> bonuses;
    GameConst_Item::SetGetGuildBonus(bonuses, *this);
    return bonuses;
}

int MapInfoOne_OPD::GuildBonusOKDamage() const {
    const auto section = RandInRandOKFixStart(rules::kGuildDamageSeed);
    // Drawn once, so that both comparisons see the same number: 0.6 gives 30, and 0.75 already
    // gives 40.
    const float draw = engine::random().value();
    return draw < 0.5f ? 20 : draw < 0.75f ? 30 : 40;
}
