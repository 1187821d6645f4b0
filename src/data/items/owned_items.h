// The player's possessions, which the main save holds as counts for each item id: units ever obtained,
// units used, and units bought in a shop and still held. Requesting the save is the caller's business.
#pragma once

#include "engine/core/ordered_map.h"

#include <set>
#include <string>
#include <vector>

class ItemOne;

class ItemDataMana_HaveItem {
public:
    // Adds units. An id obtained for the first time gets the new mark.
    void Puls1HaveItemData(int ItemID, int plus, bool isShop);
    void Puls1HaveItemData(const ItemOne& item, int plus, bool isShop);
    // Uses up one unit, which the caller knows to be held.
    void Use(int ItemID, bool isShop);

    // Units held now, and how many of them came from a shop.
    int GetCurrentHaveItemTimes(int ItemID) const;
    int GetShopBuyItemTimes(int ItemID) const;
    // Whether it was ever obtained.
    bool IsGetHave(int ItemID) const;
    // The ids ever obtained, in the order in which they first were.
    std::vector<int> GetOnceOrMoreHaveItemIDList() const;
    const engine::OrderedMap<int, std::vector<int>>& GetHaveItemDict() const;
    int GetCurrentHaveAllItemSumTimes() const;
    int GetCountHaveItemTypes() const;
    // For each id the units ever obtained, and the units used.
    engine::OrderedMap<int, int> GetHaveItemSumTimesDict() const;
    engine::OrderedMap<int, int> GetUseItemSumTimesDict() const;

    // Sets, tests and removes the new mark, which is not saved.
    void NewItemCheck(int ItemID);
    bool IsNewItem(int ItemID) const { return newItemID.contains(ItemID); }
    bool IsNewItem() const { return !newItemID.empty(); }
    void NewItemOpen(int ItemID) { newItemID.erase(ItemID); }

private:
    std::set<int> newItemID;
};

namespace OthEXPMana {

// Experience as the player sees it: a tenth of the stored value, rounded down.
std::string GetEXPStr(double value);

} // namespace OthEXPMana

// First books are used up at a game over, to start the next run at a higher level.
namespace FirstBookMana {

// The levels that one book adds.
inline constexpr int FirstBookLVBairitu = 3;

// How many may be used at once, and how many held. Both grow with the best level reached.
int GetMaxUseTimes();
int GetMaxHaveTimes();
int GetFirstBook();
// The caller keeps `t` within the stock.
void UseFirstBook(int t);

} // namespace FirstBookMana
