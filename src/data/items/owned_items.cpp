/*
 * Keeps the tally of what the player owns as a row of counts per item id in the main save. Reads
 * of single counts go through countOf, writes through changeCounts, and the number held is not
 * stored but worked out as obtained minus used. Each change ends in announceChange, so that the
 * unit lists are rebuilt and the map screen is told. The rest turns stored experience into display
 * text and derives the first-book limits from the best level reached.
 */
#include "data/items/owned_items.h"

#include "data/items/item_ids.h"
#include "data/items/owned_units.h"
#include "map/map_facade.h"
#include "save/main_record.h"
#include "save/player_state.h"
#include "shell/util/arrays.h"
#include "shell/util/log.h"

#include <cmath>

namespace {

// The places in an id's saved counts.
enum Count : std::size_t { kObtained, kUsed, kFromShop, kCounts };

const engine::OrderedMap<int, std::vector<int>>& savedCounts() {
    return DataVIro38::inst->haveItemDict.value_ChangeNOT();
}

// An older or damaged save may hold fewer than three counts; the missing ones are 0.
int countOf(int ItemID, Count which) {
    const std::vector<int>* counts = savedCounts().find(ItemID);
    return counts && which < counts->size() ? (*counts)[which] : 0;
}

// `shopAmount` is signed: 3 when three units are bought, -1 when one of them is used. Padding
// comes first, so that a new or short row has all three places before they are added to.
void changeCounts(int ItemID, Count which, int amount, int shopAmount) {
    std::vector<int>& counts = DataVIro38::inst->haveItemDict.value_ChangeON()[ItemID];
    if (counts.size() < kCounts) counts.resize(kCounts);
    counts[which] += amount;
    counts[kFromShop] += shopAmount;
}

engine::OrderedMap<int, int> countsByID(Count which) {
    engine::OrderedMap<int, int> result;
    for (const auto& [id, counts] : savedCounts())
        result.insert(id, countOf(id, which));
    return result;
}

// The flag is set before the map screen is told, since that screen may fetch the unit lists at
// once and must find them stale.
void announceChange() {
    ItemDataMana::HaveOnesUIDItemListAndData::DataUpdate = true;
    MapSelectMediator::NewItemIcoCheck();
}

} // namespace

// The first-time test must come before changeCounts, which creates the id's row and so makes
// IsGetHave true from then on.
void ItemDataMana_HaveItem::Puls1HaveItemData(int ItemID, int plus, bool isShop) {
    if (!IsGetHave(ItemID)) NewItemCheck(ItemID);
    changeCounts(ItemID, kObtained, plus, isShop ? plus : 0);
    announceChange();
}

void ItemDataMana_HaveItem::Puls1HaveItemData(const ItemOne& item, int plus, bool isShop) {
    Puls1HaveItemData(item.ItemID, plus, isShop);
}

void ItemDataMana_HaveItem::Use(int ItemID, bool isShop) {
    if (IsGetHave(ItemID)) {
        changeCounts(ItemID, kUsed, 1, isShop ? -1 : 0);
    } else {
        QVRLog::LogError("Useエラー 指定したアイテムは手に入れたことがない ItemID:" + engine::toText(ItemID));
    }
    announceChange();
}

int ItemDataMana_HaveItem::GetCurrentHaveItemTimes(int ItemID) const {
    return countOf(ItemID, kObtained) - countOf(ItemID, kUsed);
}

int ItemDataMana_HaveItem::GetShopBuyItemTimes(int ItemID) const {
    return countOf(ItemID, kFromShop);
}

bool ItemDataMana_HaveItem::IsGetHave(int ItemID) const {
    return savedCounts().contains(ItemID);
}

std::vector<int> ItemDataMana_HaveItem::GetOnceOrMoreHaveItemIDList() const {
    return QVRArray::GetKeysList(savedCounts());
}

const engine::OrderedMap<int, std::vector<int>>& ItemDataMana_HaveItem::GetHaveItemDict() const {
    return savedCounts();
}

int ItemDataMana_HaveItem::GetCurrentHaveAllItemSumTimes() const {
    int sum = 0;
    for (const auto& [id, counts] : savedCounts())
        sum += GetCurrentHaveItemTimes(id);
    return sum;
}

// Counts rows, so an id whose units are all used up is still included.
int ItemDataMana_HaveItem::GetCountHaveItemTypes() const {
    return static_cast<int>(savedCounts().size());
}

engine::OrderedMap<int, int> ItemDataMana_HaveItem::GetHaveItemSumTimesDict() const {
    return countsByID(kObtained);
}

engine::OrderedMap<int, int> ItemDataMana_HaveItem::GetUseItemSumTimesDict() const {
    return countsByID(kUsed);
}

void ItemDataMana_HaveItem::NewItemCheck(int ItemID) {
    // The hero starts in these shoes.
    if (ItemID != ItemIDC::冒険者の靴) newItemID.insert(ItemID);
}

// The floor comes before the formatting: a stored 1239 becomes 123.9 and then 123, with no
// fraction left to round.
std::string OthEXPMana::GetEXPStr(double value) {
    return engine::toFixedText(std::floor(value / 10), 0);
}

namespace FirstBookMana {

// Integer division counts whole steps of 60 levels: 59 gives 0, raised to 1; 119 gives 2; 150
// gives 4 and the extra one, so 5.
int GetMaxUseTimes() {
    constexpr int kLevelsPerPair = 60;
    constexpr int kExtraBookLevel = 150;
    const int best = DataVI38W::AllBestLV();
    return std::max(1, 2 * (best / kLevelsPerPair)) + (best >= kExtraBookLevel ? 1 : 0);
}

int GetMaxHaveTimes() {
    return 2 * GetMaxUseTimes() + 1;
}

int GetFirstBook() {
    return DataVI38W::GetOtherItem(DataVI38W::ItemEXPType::FirstBook);
}

void UseFirstBook(int t) {
    if (t != 0) DataVI38W::UseOtherItem(DataVI38W::ItemEXPType::FirstBook, t);
}

} // namespace FirstBookMana
