/*
 * Turns decisions about the hero's gear, spare units and upgrade stones into presses on the game's
 * screens. Each errand reads the game's data first and returns without a press when nothing is
 * worth doing; otherwise it opens its screen, acts and goes back to the map. Entries to press are
 * positions in the game's own unit list, so they hold only while the screen shows that list in the
 * same order.
 */
#include "data/items/owned_units.h"
#include "drive/bot/errands.h"
#include "drive/bot/hand.h"
#include "drive/bot/judgement.h"
#include "hero/upgrades/upgrade_rules.h"
#include "save/battle_stats.h"
#include "save/player_state.h"

#include <algorithm>
#include <array>

using DataVI38W::ItemEXPType;

namespace drive {
namespace {

// Less than this is not worth the trip.
constexpr double kLeastGain = 0.005;

const ItemDataMana::HaveOnesUIDItemListAndData& ownedUnits() {
    return ItemDataMana::inst->GetHaveOnesUIDItemListAndData();
}

// Of the units of an item, the worn ones come first in the list.
int lastEntryOf(const ItemOne* item) {
    const ItemList& units = ownedUnits().GetHaveOnesUIDItemList();
    // Searching from the back finds the last unit, the one least likely to be worn. In the list A,
    // B, B, C, the search for B leaves a distance of 3 to rend, so the entry is 2. An item that is
    // not in the list gives -1.
    return static_cast<int>(units.rend() - std::find(units.rbegin(), units.rend(), item)) - 1;
}

// The entries of the list that he would not wear, and that can be absorbed.
std::vector<int> spareEntries() {
    const ItemList& units = ownedUnits().GetHaveOnesUIDItemList();
    std::vector<int> spare;
    for (int entry = 0; entry < std::ssize(units); ++entry)
        if (!ownedUnits().GetEquipList()[entry] && units[entry]->GetKyusyuExp(false) > 0)
            spare.push_back(entry);
    return spare;
}

// The screen's first offers, which are those that help every run. The cheapest comes first.
std::optional<int> nextUpgrade() {
    using namespace KyoukasekiMana;
    using enum ItemEXPType;
    constexpr std::array kOffers{Kyouka_SordATK, Kyouka_Potion, Kyouka_KagenoKen, Kyouka_SkillKakera};
    std::optional<int> cheapest;
    // One above the purse, so that a whole cost equal to the purse still passes: with 10 stones
    // the bound is 11. On equal costs the earlier offer stays.
    double stones = DataVI38W::GetLeftKyoukaSeki() + 1;
    for (int offer = 0; const ItemEXPType type : kOffers) {
        const double cost = GetCost(type, GetLV(type));
        if (cost < stones && GetLV(type) < LimitLV(type) && KyoukaZyoukenLV(type) <= DataVI38W::AllBestLV()) {
            stones = cost;
            cheapest = offer;
        }
        ++offer;
    }
    return cheapest;
}

void openBonus(Hand& hand, std::string_view entry) {
    hand.press("Status");
    hand.press("Bonus");
    hand.press(entry);
}

} // namespace

void equip(Hand& hand) {
    constexpr int kMostChanges = 20;
    judgement::Change change = judgement::bestChange();
    if (change.gain < kLeastGain) return;
    hand.press("Status");
    // Each change alters the stats that the next is judged by, so the best one is sought again
    // every time. The cap ends the loop even if changes keep looking worthwhile.
    for (int i = 0; i < kMostChanges && change.gain >= kLeastGain; ++i, change = judgement::bestChange()) {
        hand.expect("StatusWindow");
        hand.pressEntry("Cell", change.slot);
        hand.press("Confirm");
        hand.expect("ItemList");
        hand.pressEntry("Cell", lastEntryOf(change.item));
        hand.press("Confirm");
    }
    hand.backTo("map");
}

void absorb(Hand& hand) {
    constexpr std::size_t kSparesWorthTheTrip = 16;
    const std::vector<int> spare = spareEntries();
    if (!GameDataMana::inst->isKageKen1 || spare.size() < kSparesWorthTheTrip) return;
    openBonus(hand, "AutoAttack");
    hand.press("Upgrade");
    hand.expect("ItemList");
    // All entries are picked before the single Absorb, so the positions read at the start still
    // fit.
    for (const int entry : spare)
        hand.pressEntry("Cell", entry);
    hand.press("Absorb");
    hand.agree();
    hand.backTo("map");
}

void spendStones(Hand& hand) {
    if (!nextUpgrade()) return;
    openBonus(hand, "Stones");
    while (const std::optional<int> offer = nextUpgrade()) {
        const double stones = DataVI38W::GetLeftKyoukaSeki();
        hand.expect("UpgradeStones");
        hand.pressEntry("Upgrade", *offer);
        hand.agree();
        // With the stones unchanged, the same offer would be chosen again without end.
        if (DataVI38W::GetLeftKyoukaSeki() == stones) throw Failure("an upgrade was not sold");
    }
    hand.backTo("map");
}

} // namespace drive
