// One product on a town shop's shelf: an item, a skill or a skill ring, with its price.
// The shelf is drawn anew at every visit; the save only remembers, until the run ends, which ids are sold.
#pragma once

#include "data/items/item_graphics.h"

#include <string>
#include <string_view>

class ItemOne;

struct TownShopProduct {
    // Prices are cut to whole coins. A broken ring that is sold keeps the prices at which it was bought.
    static TownShopProduct New(int townID, int productNum, const ItemOne* item, double cost,
                               double costAfterSale, bool isOsusume);
    static TownShopProduct New(int townID, int productNum, ItemGraphicData::SlotRingType slotRing,
                               double cost, double costAfterSale, bool isOsusume);

    // Rounds down, but not a price that only rounding errors keep below the next coin.
    static double wholeCoins(double price);

    bool IsSale() const { return cost != costAfterSale; }
    bool IsOsusume() const { return isOsusume; }
    // Rounded down; 0 for what costs nothing.
    int discountPercent() const;
    // Its heading on the shelf; rings are the others.
    bool IsItem() const { return !IsOther() && !IsSkill(); }
    bool IsSkill() const;
    bool IsOther() const { return slotRing != ItemGraphicData::SlotRingType::None; }
    bool EqualType(const TownShopProduct& other) const;

    bool IsSoldOut() const;
    // What to pass to Buy: a broken ring's prices, and the empty text for any other product.
    std::string soldOutText() const;
    // Marks it sold and requests a save.
    void Buy(std::string_view text) const;
    std::string ToString() const;

    const ItemOne* item = nullptr; // of a ring, the ring's own record
    ItemGraphicData::SlotRingType slotRing = ItemGraphicData::SlotRingType::None;
    double cost = 0;
    double costAfterSale = 0; // what is charged
    bool isOsusume = false;   // recommended
    int townIDproductID = 0;
};
