// The owned items with one entry for each unit held, as the item list and the absorb screen show them.
// The three lists are parallel. Within one id the equipped units come first, and so do those from a shop.
#pragma once

#include "data/items/item_catalog.h"

class ItemDataMana::HaveOnesUIDItemListAndData {
public:
    // Set by whatever changes the owned counts or the equipment.
    static inline bool DataUpdate = true;

    explicit HaveOnesUIDItemListAndData(ItemDataMana& owner) : itemDataMana(owner) {}

    // Rebuilds the lists if they are stale.
    void ReInit();

    const ItemList& GetHaveOnesUIDItemList() const { return tempHaveOnesUIDItemList; }
    const std::vector<bool>& GetEquipList() const { return tempEquipList; }
    const std::vector<bool>& GetShopList() const { return tempShopList; }

    // Absorbs the units at these places of the lists. Granting the experience is the caller's business.
    void Kyusyu(const engine::OrderedSet<int>& marked);

private:
    ItemDataMana& itemDataMana;
    ItemList tempHaveOnesUIDItemList;
    std::vector<bool> tempEquipList;
    std::vector<bool> tempShopList;
};
