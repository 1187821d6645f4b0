/*
 * Spends the hero's money and mends his wounds in towns, and closes a finished run. visitTown()
 * enters the last listed town if it is new, heals where it can among the visited ones, then buys a
 * slot and goods in the last; endRun() spends leftover coins and moves on. Apart from that first
 * visit, need, stock and price are checked before any door is opened. The errands of a visit start
 * from the map and return to it, because enter() begins its presses there.
 */
#include "data/items/item.h"
#include "data/rules/route_rules.h"
#include "data/rules/shop_rules.h"
#include "drive/bot/errands.h"
#include "drive/bot/hand.h"
#include "drive/bot/judgement.h"
#include "map/route/route_map.h"
#include "save/battle_stats.h"
#include "save/main_record.h"
#include "save/player_state.h"
#include "save/second_record.h"
#include "town/blacksmith/slot_purchases.h"
#include "town/hub/recovery.h"
#include "town/shop/product.h"

#include <fmt/core.h>

#include <algorithm>

using ItemGraphicData::SlotRingType;

namespace drive {
namespace {

constexpr double kHurt = 0.65;
// What a skill slot is worth, as a share of the hero's strength; and how much more what outlasts the run is.
constexpr double kRingGain = 0.08;
constexpr double kLastingWorth = 3;
// He spends his whole purse only on what gains this much, and a part of it on that part of this.
constexpr double kGainWorthEverything = 0.25;

const std::vector<int>& visitedTowns() {
    return DataVIro59::inst->shopHistoryList.value_ChangeNOT();
}

// Puts rings, skills and equipment on one scale, the share of strength gained, so that bestBuy()
// can compare them.
double worthOf(const TownShopProduct& product) {
    switch (product.slotRing) {
    case SlotRingType::通常リング: return 1;
    case SlotRingType::壊れかけリング: return kRingGain;
    case SlotRingType::リングEX: return 0;
    case SlotRingType::None: break;
    }
    if (product.IsSkill()) return judgement::gainFrom(*product.item);
    // A lasting gain of 0.05 counts as 0.15 and so goes ahead of a skill that gains 0.1.
    return kLastingWorth * judgement::bestUseOf(*product.item).gain;
}

// Its place on the shelf. A run's last coins are worth nothing afterwards, so then any gain will do.
std::optional<int> bestBuy(const MapInfoOne_OPD& town, bool isRunOver) {
    std::vector<TownShopProduct> products;
    GameConst_Shop::GenerateProducts(town, products);
    std::optional<int> best;
    double bestWorth = 0;
    for (int i = 0; i < std::ssize(products); ++i) {
        const TownShopProduct& product = products[i];
        if (product.IsSoldOut() || !DataVI38W::IsCoin(product.costAfterSale) ||
            (isRunOver && !product.IsItem()))
            continue;
        // The game does not let a beginner past a recommendation at the end of a run.
        const double worth = std::max(worthOf(product), isRunOver && product.IsOsusume() ? 0.01 : 0);
        // The floor of 1 avoids a division by zero when the purse is empty.
        const double shareOfPurse = product.costAfterSale / std::max(DataVIro38::inst->coin(), 1.0);
        // Something that costs half the purse must be worth at least 0.125, and the whole purse
        // 0.25. Since bestWorth starts at 0, goods without a gain are passed over, and on a tie
        // the earlier place stays.
        if (worth <= bestWorth || (!isRunOver && worth < kGainWorthEverything * shareOfPurse)) continue;
        best = i;
        bestWorth = worth;
    }
    return best;
}

void buy(Hand& hand, int product) {
    hand.expect("TownShop");
    hand.press(fmt::format("Product{}", product));
    hand.press("Confirm");
    hand.backTo("TownShop");
}

void enter(Hand& hand, const MapInfoOne_OPD& town) {
    // A new town has to be tapped on the map. A visited one is chosen through the Shop button by
    // its position in the history, so the second town visited is Town1; with a single visited town
    // there is no choice to press.
    const auto visited = std::ranges::find(visitedTowns(), town.MapInfoUID());
    if (visited == visitedTowns().end()) {
        tapNode(hand, town);
    } else {
        hand.press("Shop");
        if (visitedTowns().size() > 1) hand.press(fmt::format("Town{}", visited - visitedTowns().begin()));
    }
    hand.expect("Town");
}

// Crystals buy little else, so they go first.
void heal(Hand& hand, const MapInfoOne_OPD& town) {
    if (DataVI38W::HP_s() > kHurt || !GameConst_Town::IsByouin(town) ||
        DataVI38W::IsKaihukuZumi(town.MapInfoUID()))
        return;
    const auto offer = RecoveryOffer::atLevel(town.GetMapBaseLV());
    // Settled before entering, because it also picks the button: crystals if they cover the price,
    // otherwise coins.
    const bool hasCrystals = DataVI38W::IsCrystal(offer.crystalCost);
    if (!hasCrystals && !DataVI38W::IsCoin(offer.coinCost)) return;
    enter(hand, town);
    hand.press("HospitalDoor");
    hand.agree(hasCrystals ? "Button2" : "Button1");
    hand.backTo("map");
}

void unlockSlot(Hand& hand, const MapInfoOne_OPD& town) {
    if (!GameConst_Town::IsKaziya(town) || !KaziyaMana::IsCoinOKNextCostSlotOpen()) return;
    enter(hand, town);
    hand.press("BlacksmithDoor");
    hand.press("UnlockSlot");
    hand.agree();
    hand.backTo("map");
    // The new slot may suit something he already owns, and filling it first keeps the shop from
    // being judged by an empty slot.
    equip(hand);
}

// He puts each purchase on before he thinks about the next.
void shop(Hand& hand, const MapInfoOne_OPD& town) {
    constexpr int kMostPurchases = 12;
    for (int i = 0; i < kMostPurchases; ++i) {
        // Asked again each round, since the last purchase changed both the purse and what he
        // wears.
        const std::optional<int> product = bestBuy(town, false);
        if (!product) return;
        enter(hand, town);
        hand.press("TownShopDoor");
        buy(hand, *product);
        hand.backTo("map");
        equip(hand);
    }
}

void shopForTheLastTime(Hand& hand) {
    const MapInfoOne_OPD* town =
        visitedTowns().empty() ? nullptr : MapRootSystemMana::GetInfo(visitedTowns().front());
    if (!town || !town->isTown || !bestBuy(*town, true)) return;
    hand.press("LastShop");
    while (const std::optional<int> product = bestBuy(*town, true)) {
        const double purse = DataVIro38::inst->coin();
        buy(hand, *product);
        // If no coins were taken, the same product would be picked again without end.
        if (DataVIro38::inst->coin() == purse) throw Failure("the last shop sold nothing");
    }
    hand.backTo("GameOver");
}

} // namespace

void visitTown(Hand& hand) {
    const std::vector<MapInfoOne_OPD*> towns = MapRootSystemMana::GetTownList();
    if (towns.empty() || towns.back()->groupOPD->worldType != MapRootSystemMana::GetCurrentWorld()) return;
    const MapInfoOne_OPD& town = *towns.back();
    if (std::ranges::count(visitedTowns(), town.MapInfoUID()) == 0) {
        enter(hand, town);
        hand.backTo("map");
    }
    // Walks a copy, because heal() works the game's screens, and a change to the live list would
    // break the loop.
    for (const int id : std::vector(visitedTowns()))
        if (const MapInfoOne_OPD* visited = MapRootSystemMana::GetInfo(id); visited && visited->isTown)
            heal(hand, *visited);
    // The slot comes before the goods, so shop() has only the coins left after it and can judge
    // goods for the new slot too.
    unlockSlot(hand, town);
    shop(hand, town);
}

void endRun(Hand& hand) {
    shopForTheLastTime(hand);
    const GameDataMana& stats = *GameDataMana::inst;
    if (stats.isKageKen1) {
        using enum DataVI38W::ItemEXPType;
        // The second sword must be strictly behind; on a tie the first is pressed.
        const bool secondLags =
            stats.isKageKen2 && DataVI38W::GetItemEXP(Kage2) < DataVI38W::GetItemEXP(Kage1);
        hand.press(secondLags ? "ShadowSword2" : "ShadowSword1");
    }
    hand.press("Next");
}

} // namespace drive
