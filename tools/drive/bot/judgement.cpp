/*
 * Puts one number on the hero's strength, ranks equipment and skills by it, and ranks the open map
 * nodes by level and risk. A candidate is judged by working out the strength with it in its slot
 * and dividing by the present strength, so gains are shares that compare across slots and items. A
 * skill's own damage depends on its rarity alone. Results are worked out from the game's current
 * state at each call, so a gain is out of date once something is put on.
 */
#include "drive/bot/judgement.h"

#include "data/items/item_catalog.h"
#include "data/items/item_ids.h"
#include "drive/session.h"
#include "map/route/route_map.h"
#include "save/battle_stats.h"
#include "save/item_stats.h"
#include "save/main_record.h"
#include "save/player_state.h"
#include "shell/screens/tutorials.h"

#include <algorithm>
#include <cmath>
#include <tuple>

using TENum::MapBonusType;

namespace drive::judgement {
namespace {

// A sword of the starting size at the starting speed hits about so many enemies a second.
constexpr double kHitsPerSecond = 3;
// What the level bonuses add to the starting stats, roughly.
constexpr double kHpPerLevel = 0.7;
constexpr double kUsualBlow = 14;
constexpr double kAwakenedSeconds = 8;
// He risks a hard branch or a warp with this share of his hit points, below his best level by the margin.
constexpr double kFitForHardBranch = 0.7;
constexpr double kFitForWarp = 0.9;
constexpr int kWarpMargin = 20;

// The damage a second that the tables aim at for a skill of that rarity.
double skillDamage(const ItemOne& skill) {
    // Each step of rarity multiplies the damage by 1.6: a BLV of 1 gives 6, 2 gives 9.6 and 3
    // gives 15.36.
    return 6 * std::pow(1.6, skill.BLV - 1);
}

double wornSkillDamage() {
    double sum = 0;
    for (const int id : DataVI38W::GetCurrentSkillList())
        if (const ItemOne* skill = id >= 0 ? ItemDataMana::GetItem(id) : nullptr) sum += skillDamage(*skill);
    return sum;
}

double swordDamage(const BattleStats& stats) {
    const double awakened = kAwakenedSeconds * (1 + stats.kakuseiZikan100P_ItemNum_MaxOnly / 100);
    const double charging =
        stats.kakuseiHatudouTime * (1 - stats.kakuseiHatudouTime100P_ItemNum_MaxOnly / 100);
    // Averages the bonus over a whole cycle. With 8 seconds awakened and 24 charging, a quarter of
    // it counts, so a bonus of 1 gives a factor of 1.25.
    const double awakening = 1 + stats.kakusei_atk_s * awakened / (awakened + charging);
    const double critical = 1 + stats.critical_s * (stats.criticalATK_s - 1);
    const double reach = 1 + stats.ken_ookisa_ItemMax / 100;
    // A speed of 100 is neutral and 400 only doubles the damage. The floors here and on attack
    // keep the root real and the product from falling to zero through them, as strength() is used
    // as a divisor.
    const double pace = std::sqrt(std::max(stats.speed, 1.0f) / 100);
    return kHitsPerSecond * std::max(stats.atk, 1.0) * awakening * critical * reach * pace;
}

// Killing quickly also spares hit points, so damage counts for more than toughness does.
double strength(const BattleStats& stats, double skills) {
    // The cap keeps the divisor at 0.5 or more, so shorter waits can at most double the skills'
    // damage.
    const double damage = swordDamage(stats) + skills / (1 - std::min(stats.addSkillTime_s, 0.5f));
    const double hitPoints = std::max(stats.hpm + kHpPerLevel * std::min(DataVI38W::AllBestLV(), 100), 1.0);
    const double toughness = hitPoints * (1 + stats.def / kUsualBlow);
    // Under the root, four times the toughness only doubles the strength, while twice the damage
    // doubles it outright.
    return damage * std::sqrt(toughness) * std::pow(stats.enemy_huttobasu / 100, 0.15);
}

// With `item` in place of what `slot` holds.
BattleStats statsWith(const ItemOne* item = nullptr, int slot = -1) {
    BattleStats stats;
    stats.itemSordAddATKs = GameDataMana::inst->itemSordAddATKs;
    // The default slot of -1 matches no index, so the sum is then what is worn now.
    for (int i = 0; i < std::ssize(DataVIro38::inst->soubiItemIDA.value_ChangeNOT()); ++i)
        if (const ItemOne* worn = i == slot ? item : DataVI38W::GetEquipItem(i)) addItemStats(stats, *worn);
    return stats;
}

// The guide lets nobody fight until both gifts are worn.
bool isDemanded(const ItemOne* item) {
    return item && TutorialMana::IsFirstGameOverGetItemEq() &&
           (item->ItemID == ItemIDC::冒険者の剣 || item->ItemID == ItemIDC::見習い勇者のマント);
}

bool isOpen(const MapInfoOne_OPD& node) {
    return node.groupOPD && node.groupOPD->worldType == MapRootSystemMana::GetCurrentWorld() &&
           !node.isTown && node.clearTimes() == 0 && (node.parentClearTimes > 0 || !node.parentMap);
}

// Reads groupOPD unchecked, so isOpen() must have accepted the node first. With a best level of
// 50, a warp at level 30 is just far enough below, and one at 31 is not.
bool dares(const MapInfoOne_OPD& node) {
    const int belowBest = DataVI38W::AllBestLV() - node.GetMapBaseLV();
    switch (node.groupOPD->mapBonusType) {
    case MapBonusType::Hard1:
    case MapBonusType::Hard2: return DataVI38W::HP_s() >= kFitForHardBranch && belowBest >= 0;
    case MapBonusType::BonusWarp:
        return !MapRootSystemMana::IsBonusWorld(node.groupOPD->worldType) &&
               DataVI38W::HP_s() >= kFitForWarp && belowBest >= kWarpMargin;
    default: return true;
    }
}

} // namespace

Change bestUseOf(const ItemOne& item) {
    const double skills = wornSkillDamage();
    const double now = strength(statsWith(), skills);
    Change best{&item};
    for (int slot = 0; slot < std::ssize(DataVIro38::inst->soubiItemIDA.value_ChangeNOT()); ++slot) {
        if (!DataVI38W::IsUnlockSlot(slot) || isDemanded(DataVI38W::GetEquipItem(slot)) ||
            !ItemDataMana::inst->IsEquipOKItemSeigen(item.ItemID, slot))
            continue;
        // An ordinary item that makes him 5 percent stronger scores 0.05, while a demanded one
        // with the same effect scores 1.05. It thus gets worn even where it weakens him, and the
        // check above keeps it from being replaced afterwards.
        const double gain = strength(statsWith(&item, slot), skills) / now - (isDemanded(&item) ? 0 : 1);
        if (gain > best.gain) best = {&item, slot, gain};
    }
    return best;
}

Change bestChange() {
    const ItemDataMana& items = *ItemDataMana::inst;
    Change best;
    for (const int id : items.haveItem.GetOnceOrMoreHaveItemIDList()) {
        const ItemOne* item = ItemDataMana::GetItem(id);
        // A unit must be left over: with two owned and two worn there is none to put on.
        if (!item || items.haveItem.GetCurrentHaveItemTimes(id) <= items.GetEqItemTimes(id)) continue;
        if (const Change change = bestUseOf(*item); change.gain > best.gain) best = change;
    }
    return best;
}

std::optional<int> slotFor(const ItemOne& skill) {
    const std::vector<int>& slots = DataVI38W::GetCurrentSkillList();
    std::optional<int> weakest;
    int lowestRarity = skill.BLV;
    // The search stops at the first locked slot, and an empty slot before it is taken at once,
    // whatever the skills after it are.
    for (int slot = 0; slot < std::ssize(slots) && slots[slot] != DataVI38W::kLockedSlot; ++slot) {
        const ItemOne* worn = slots[slot] >= 0 ? ItemDataMana::GetItem(slots[slot]) : nullptr;
        if (!worn) return slot;
        // Equal rarity is no reason to replace. A skill of BLV 3 against worn ones of 3, 2 and 1
        // goes to slot 2; against 3 and 3 it gets no slot.
        if (worn->BLV >= lowestRarity) continue;
        lowestRarity = worn->BLV;
        weakest = slot;
    }
    return weakest;
}

double gainFrom(const ItemOne& skill) {
    const std::optional<int> slot = slotFor(skill);
    if (!slot) return 0;
    const int id = DataVI38W::GetCurrentSkillList()[*slot];
    const ItemOne* worn = id >= 0 ? ItemDataMana::GetItem(id) : nullptr;
    const double before = wornSkillDamage();
    const double after = before + skillDamage(skill) - (worn ? skillDamage(*worn) : 0);
    return strength(statsWith(), after) / strength(statsWith(), before) - 1;
}

const MapInfoOne_OPD& nextNode() {
    const auto appeal = [](const MapInfoOne_OPD* node) {
        const int parentLevel = node->parentMap ? node->parentMap->GetMapBaseLV() : 0;
        // Tuples compare from left to right, so the parent's level decides first, then whether he
        // dares, then the node's own level. Between levels 22 and 25 after the same parent, he
        // takes 25 if he dares both, and 22 if he dares neither, because of the minus sign. A full
        // tie keeps the lower id.
        return std::tuple(parentLevel, dares(*node),
                          dares(*node) ? node->GetMapBaseLV() : -node->GetMapBaseLV());
    };
    const MapInfoOne_OPD* best = nullptr;
    for (int id = 0; id < MapRootSystemMana::GetInfoListTimes(); ++id) {
        const MapInfoOne_OPD* node = MapRootSystemMana::GetInfo(id);
        if (node && isOpen(*node) && (!best || appeal(node) > appeal(best))) best = node;
    }
    if (!best) throw Failure("the map has no open stage");
    return *best;
}

} // namespace drive::judgement
