/*
 * Computes costs, values, requirements and refunds from one table of upgrades and the saved
 * levels. `upgradeOf` finds the row of a kind, and the other functions combine it with the level
 * from `GetLV`. No sum of spent stones is kept: it is added up again from the levels, so a change
 * to a cost in the table also changes what past purchases count for.
 */
#include "hero/upgrades/upgrade_rules.h"

#include "engine/core/log.h"

#include <algorithm>
#include <array>

namespace KyoukasekiMana {
namespace {

using DataVI38W::ItemEXPType;
using enum ItemEXPType;

// Buying on from `atLevel` requires that the player has reached `bestLevel`.
struct Gate {
    int atLevel;
    int bestLevel;
};

// Level 0 is the only gate here, so just the first purchase asks for a best level of 120.
constexpr Gate kLateGame[]{{0, 120}};
constexpr Gate kFragmentGates[]{{0, 100}, {2, 150}, {12, 250}, {22, 300}, {32, 400}};
constexpr Gate kStageGates[]{{0, 200}, {5, 300}, {10, 400}, {15, 450}, {20, 500}};
constexpr Gate kDropGates[]{{0, 200}, {5, 300}, {10, 400}, {15, 500}};

struct Upgrade {
    ItemEXPType type;
    int firstCost;
    int costStep;
    float valuePerLevel;
    int highestLevel;
    std::span<const Gate> gates = {};
    float valueOnceBought = 0;
};

// `kTypes` is drawn from this table, so a row added here also joins the spent total and the reset.
// The row order is the order that `KyoukasekiTypeA` returns.
constexpr Upgrade kUpgrades[]{
    {Kyouka_SordATK, 100, 50, 20, 300},
    {Kyouka_Potion, 100, 200, 2, 30, kLateGame},
    {Kyouka_SkillKakera, 100, 100, 10, 22, kFragmentGates},
    {Kyouka_KagenoKen, 100, 50, 20, 300, kLateGame},
    {Kyouka_FirstCoin, 100, 200, 20, 300},
    {Kyouka_AddStageLV, 100, 150, 1, 23, kStageGates, 2},
    {Kyouka_DropKakuritu4, 100, 300, 3, 10, kDropGates},
    {Kyouka_DropKakuritu5, 100, 300, 4, 10, kDropGates},
    {Kyouka_DropKakuritu6, 100, 300, 6, 10, kDropGates},
    {Kyouka_DropKakuritu7, 100, 300, 6, 10, kDropGates},
    {Kyouka_DropKakuritu8, 100, 300, 6, 10, kDropGates},
    {Kyouka_SkillMeteoATKs, 30, 30, 3, 25, kLateGame},
    {Kyouka_SkillNageNaihuZenhouiTimes, 50, 50, 1, 5, kLateGame},
    {Kyouka_SkillHikarinoYaATKs, 30, 30, 4, 25, kLateGame},
    {Kyouka_SkillSeireiNoSyoTimes, 50, 50, 1, 5, kLateGame},
    {Kyouka_SkillFireLaserATKs, 30, 30, 4, 20, kLateGame},
    {Kyouka_SkillMahouHatudouSoutiATKs, 30, 30, 3, 30, kLateGame},
    {Kyouka_SkillSordReinTimes, 50, 50, 1, 5, kLateGame},
    {Kyouka_SkillSordReinKaiTimes, 50, 50, 1, 5, kLateGame},
    {Kyouka_SkillAkumaNoSyoATKs, 30, 30, 2, 30, kLateGame},
    {Kyouka_SkillYaminoRuneSizes, 20, 40, 5, 20, kLateGame},
};

// What a kind that is no upgrade answers.
constexpr Upgrade kNoUpgrade{None, 99999, 0, 0, -1};

constexpr auto kTypes = [] {
    std::array<ItemEXPType, std::size(kUpgrades)> types{};
    std::ranges::transform(kUpgrades, types.begin(), &Upgrade::type);
    return types;
}();

const Upgrade& upgradeOf(ItemEXPType type) {
    const Upgrade* found = std::ranges::find(kUpgrades, type, &Upgrade::type);
    return found == std::end(kUpgrades) ? kNoUpgrade : *found;
}

} // namespace

std::span<const ItemEXPType> KyoukasekiTypeA() {
    return kTypes;
}

int GetLV(ItemEXPType type) {
    return DataVI38W::GetOtherItem(type);
}

int LimitLV(ItemEXPType type) {
    // The -1 of an unknown kind puts level 0 already at its limit, so a check against the limit
    // refuses the purchase.
    return upgradeOf(type).highestLevel;
}

double GetCost(ItemEXPType type, int lv) {
    const Upgrade& upgrade = upgradeOf(type);
    // The sword's attack at level 3 costs 50 * 3 + 100 = 250 for level 4.
    return upgrade.costStep * lv + upgrade.firstCost;
}

float GetParameter(ItemEXPType type, int plusLV) {
    const Upgrade& upgrade = upgradeOf(type);
    const int level = GetLV(type) + plusLV;
    // The one-time part needs the level asked about to be at least 1: the stage upgrade gives 0 at
    // level 0, 3 at level 1 and 4 at level 2.
    return upgrade.valuePerLevel * static_cast<float>(level) + (level >= 1 ? upgrade.valueOnceBought : 0);
}

int KyoukaZyoukenLV(ItemEXPType type) {
    // A gate holds only at its exact level. Fragments ask for 150 to go from level 2 to 3, and
    // then nothing until level 12.
    for (const Gate& gate : upgradeOf(type).gates)
        if (gate.atLevel == GetLV(type)) return gate.bestLevel;
    return -1;
}

double GetUSEKyoukaseki(ItemEXPType type) {
    double spent = 0;
    // Level n was paid for at the price of n - 1, so the sum runs from there down to 0: potions at
    // level 3 took 500 + 300 + 100 = 900.
    for (int level = GetLV(type) - 1; level >= 0; --level)
        spent += GetCost(type, level);
    return spent;
}

double GetALLUSEKyoukaSeki() {
    double spent = 0;
    for (const ItemEXPType type : kTypes)
        spent += GetUSEKyoukaseki(type);
    return spent;
}

bool LVUP(ItemEXPType type) {
    if (DataVI38W::GetLeftKyoukaSeki() < GetCost(type, GetLV(type))) {
        engine::log::info("強化石たりない");
        return false;
    }
    // No stones are deducted here; the higher level itself raises `GetUSEKyoukaseki` by the price
    // just checked.
    DataVI38W::PlusOtherItem(type, 1);
    return true;
}

void LVReset() {
    for (const ItemEXPType type : kTypes)
        DataVI38W::SetOtherItem(type, 0);
}

int GetLeftResetTicket() {
    // The free resets are added on each read and are not part of the saved counter.
    return DataVI38W::GetOtherItem(ResetTicket) + SystemResetOKTimes;
}

void UseLeftResetTicket() {
    DataVI38W::UseOtherItem(ResetTicket, 1);
}

// A stone for every ten levels past 80 and for every fifty in all, and a few more at each milestone.
int GetKyoukaSekiTimes(int lv) {
    struct Milestone {
        int level;
        int extra;
    };
    // Highest first, because the first milestone reached decides. The divisions drop remainders:
    // level 199 gives 11 + 3 + 3 = 17, level 200 gives 12 + 4 + 4 = 20, level 90 gives 1 + 1 - 1 =
    // 1, and anything lower gives 0.
    constexpr Milestone kMilestones[]{{200, 4}, {150, 3}, {100, 1}, {90, -1}};
    for (const Milestone& milestone : kMilestones)
        if (lv >= milestone.level) return (lv - 80) / 10 + lv / 50 + milestone.extra;
    return 0;
}

} // namespace KyoukasekiMana
