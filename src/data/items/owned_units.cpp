/*
 * Spreads the saved counts out into one list entry per held unit, and uses up the units marked in
 * those lists. The lists are rebuilt only when the shared stale flag is set.
 */
#include "data/items/owned_units.h"

void ItemDataMana::HaveOnesUIDItemListAndData::ReInit() {
    if (!DataUpdate) return;
    DataUpdate = false;
    tempHaveOnesUIDItemList.clear();
    tempEquipList.clear();
    tempShopList.clear();

    const ItemDataMana_HaveItem& owned = itemDataMana.haveItem;
    for (const auto& [id, counts] : owned.GetHaveItemDict()) {
        const ItemOne* item = GetItem(id);
        if (!item) continue;
        const int held = owned.GetCurrentHaveItemTimes(id);
        const int equipped = itemDataMana.GetEqItemTimes(id);
        const int bought = owned.GetShopBuyItemTimes(id);
        // With 3 held, 1 equipped and 2 bought, the equip flags are true, false, false and the
        // shop flags true, true, false.
        for (int unit = 0; unit < held; ++unit) {
            tempHaveOnesUIDItemList.push_back(item);
            tempEquipList.push_back(unit < equipped);
            tempShopList.push_back(unit < bought);
        }
    }
}

void ItemDataMana::HaveOnesUIDItemListAndData::Kyusyu(const engine::OrderedSet<int>& marked) {
    ReInit();
    // Using a unit tells the map screen, which may fetch the lists and so rebuild them.
    const ItemList units = tempHaveOnesUIDItemList;
    // The shop flags are copied for the same reason, and both copies keep the places in `marked`
    // valid until the last unit is used.
    const std::vector<bool> fromShop = tempShopList;
    for (const int place : marked) {
        const auto index = static_cast<std::size_t>(place);
        itemDataMana.haveItem.Use(units.at(index)->ItemID, fromShop[index]);
    }
}
