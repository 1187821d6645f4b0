/*
 * Settles, once a run, which town holds each shop offer, and gathers those that the asked town
 * holds. ShopOffers::of runs its tables through SetSpecialBonus, which writes the first answer to
 * the save and from then on only compares town ids. Because the answer is frozen, the shelf built
 * from it keeps its numbering when the player buys the very thing that was offered. Asking is
 * therefore not free of effects: a town that suits an offer uses it up even if the player does not
 * qualify.
 */
#include "data/rules/shop_offers.h"

#include "data/items/item_catalog.h"
#include "data/items/item_ids.h"
#include "data/rules/rule_basis.h"
#include "data/rules/shop_rules.h"
#include "map/route/node.h"
#include "save/main_record.h"
#include "save/player_state.h"
#include "save/save_scheduler.h"

namespace {

using namespace ItemIDC;

// As an offer's level: only in the first town.
constexpr int kFirstTown = -1;
constexpr int kNoTown = -1;
// Plus the town's level.
constexpr int kHideBlueStonesOffer = 110000;

// By the number of rings owned.
constexpr struct {
    int id;
    int fromLevel;
    double price;
} kRingOffers[] = {
    {109001, kFirstTown, 5000}, {109002, 30, 20000}, {109003, 70, 75000}, {109004, 100, 300000}};

struct ItemOffer {
    int id;
    int fromLevel;
    int mostGameOvers;
    int after; // an item that must have been owned in an earlier run, or 0
    int item;
    bool recommended = true;
    double priceFactor = 1;
    bool evenIfOwned = false;
};

// Each cloak or sword after the first needs its forerunner from an earlier run and ends once it
// has been owned itself. In a town of base level 12, for instance, row 101002 asks for at most 64
// game overs, the p1 cloak owned and the p2 cloak not.
constexpr ItemOffer kItemOffers[] = {
    {101001, kFirstTown, 32, 0, 見習い勇者のマントp1},
    {101002, 10, 64, 見習い勇者のマントp1, 見習い勇者のマントp2},
    {101003, 20, 100, 見習い勇者のマントp2, 見習い勇者のマントp3},
    {101004, 30, 150, 見習い勇者のマントp3, 見習い勇者のマントp4},
    {101005, 80, 300, 見習い勇者のマントp4, 見習い勇者のマントp5},
    {101106, 80, 400, 見習い勇者のマントp5, 見習い勇者のマントp6},
    {101107, 90, 400, 見習い勇者のマントp6, 見習い勇者のマントp7},
    {101108, 110, 500, 見習い勇者のマントp7, 見習い勇者のマントp8},
    {101109, 120, 600, 見習い勇者のマントp8, 見習い勇者のマントp9},
    {101011, kFirstTown, 25, 0, 鉄の剣, true, 0.7},
    {101012, 10, 90, 鉄の剣, グラディウス},
    {101013, 55, 130, グラディウス, グラディウスp1, false},
    {101014, 80, 600, グラディウスp1, グラディウスp2, false},
    {101015, 110, 600, グラディウスp2, グラディウスp3, false},
    {101016, 130, 800, グラディウスp3, グラディウスp4, false},
    {101021, kFirstTown, 9, 0, 力の石, true, 1, true},
    {101022, kFirstTownLevels, 15, 0, 力の石, true, 1, true},
    {101023, 34, 200, 0, 力の護符p1},
};

bool ownedBefore(int id) {
    return ItemDataMana::inst->IsParentHaveItemTimes(id);
}

bool suits(const ItemOffer& offer) {
    return rules::gameOvers() <= offer.mostGameOvers && (offer.after == 0 || ownedBefore(offer.after)) &&
           (offer.evenIfOwned || !ownedBefore(offer.item));
}

} // namespace

bool GameConst_Shop::SetSpecialBonus(int bonusID, const MapInfoOne_OPD& info, bool zyoukenClear,
                                     bool townClear) {
    // Leaves the offer unsettled, so that a later town can still take it.
    if (!townClear) return false;
    auto& holders = DataVIro38::inst->specialBunusDict;
    // kNoTown is stored as well, which closes the offer for the rest of the run. The save is
    // written only when an entry was added.
    if (holders.value_ChangeON_ContainsAdd(bonusID, zyoukenClear ? info.MapInfoUID() : kNoTown))
        DataVIroSaveMana::DataSave38();
    return holders.value_ChangeNOT().valueOr(bonusID, kNoTown) == info.MapInfoUID();
}

ShopOffers ShopOffers::of(const MapInfoOne_OPD& town) {
    const int level = town.GetMapBaseLV(false);
    const auto holds = [&](int id, bool suitsPlayer, int fromLevel) {
        const bool suitsTown = fromLevel == kFirstTown ? level < kFirstTownLevels : level >= fromLevel;
        return GameConst_Shop::SetSpecialBonus(id, town, suitsPlayer, suitsTown);
    };

    ShopOffers offers;
    // The level is part of the id, so the question is settled anew for each town level.
    offers.hidesBlueStones =
        GameConst_Shop::SetSpecialBonus(kHideBlueStonesOffer + level, town, !ownedBefore(力の石), true);
    // Stops at the first price found, so dearer offers are not settled by this look. At level 75
    // with one ring, 109001 does not suit the town, 109002 gives 20000, and 109003 is not asked.
    // With no ring, 109002 and 109003 would both be closed here.
    for (int rings = 0; rings < std::ssize(kRingOffers) && !offers.ringPrice; ++rings) {
        const auto& offer = kRingOffers[rings];
        if (holds(offer.id, DataVI38W::GetSkillRingTimes() == rings, offer.fromLevel))
            offers.ringPrice = offer.price;
    }
    for (const ItemOffer& offer : kItemOffers) {
        if (holds(offer.id, suits(offer), offer.fromLevel))
            offers.items.push_back({offer.item, offer.priceFactor, offer.recommended});
    }
    return offers;
}
