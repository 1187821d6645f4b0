/*
 * Builds the products of a town shop and ties them to the save through shopSoldOutDict, keyed by
 * townIDproductID. New works out the id and the prices, then lets a text stored by an earlier
 * purchase replace those prices. Buy stores that text, while IsSoldOut mainly asks whether the key
 * is there. So soldOutText and restoreBoughtPrices must agree on the format, and a product needs
 * the same id at each visit.
 */
#include "town/shop/product.h"

#include "data/items/item_catalog.h"
#include "data/items/item_ids.h"
#include "engine/core/math.h"
#include "engine/core/strings.h"
#include "save/main_record.h"
#include "save/player_state.h"
#include "save/save_scheduler.h"
#include "shell/util/strings.h"

#include <cmath>

using ItemGraphicData::SlotRingType;

namespace {

// Null for a ring without a case here, which leaves the product with no picture and an empty name.
const ItemOne* ringRecord(SlotRingType ring) {
    switch (ring) {
    case SlotRingType::通常リング: return ItemDataMana::GetItem(ItemIDC::通常リング);
    case SlotRingType::壊れかけリング: return ItemDataMana::GetItem(ItemIDC::壊れかけリング);
    case SlotRingType::リングEX: return ItemDataMana::GetItem(ItemIDC::リングEX);
    default: return nullptr;
    }
}

void restoreBoughtPrices(TownShopProduct& product) {
    const std::string* text =
        DataVIro38::inst->shopSoldOutDict.value_ChangeNOT().find(product.townIDproductID);
    if (!text) return;
    const auto field = [text](std::string_view name) {
        return engine::parseNumber<double>(QVRStr::GetStrParameter(*text, name).value_or(""));
    };
    const auto cost = field("c");
    const auto costAfterSale = field("ca");
    const auto recommended = field("o");
    // All three fields must parse before one is applied, so that a stored price never mixes with a
    // new one.
    if (!cost || !costAfterSale || !recommended) return;
    product.cost = *cost;
    product.costAfterSale = *costAfterSale;
    product.isOsusume = *recommended != 0;
}

} // namespace

double TownShopProduct::wholeCoins(double price) {
    // 119.95 becomes 120, but 119.85 becomes 119.
    return std::floor(price + 0.1);
}

TownShopProduct TownShopProduct::New(int townID, int productNum, const ItemOne* item, double cost,
                                     double costAfterSale, bool isOsusume) {
    // Town 3, product 12 gives 31200. A productNum of 100 or more would run into the next town's
    // ids.
    TownShopProduct product{.item = item,
                            .cost = wholeCoins(cost),
                            .costAfterSale = wholeCoins(costAfterSale),
                            .isOsusume = isOsusume,
                            .townIDproductID = townID * 10000 + productNum * 100};
    restoreBoughtPrices(product);
    return product;
}

TownShopProduct TownShopProduct::New(int townID, int productNum, SlotRingType slotRing, double cost,
                                     double costAfterSale, bool isOsusume) {
    TownShopProduct product = New(townID, productNum, ringRecord(slotRing), cost, costAfterSale, isOsusume);
    product.slotRing = slotRing;
    return product;
}

int TownShopProduct::discountPercent() const {
    // 100 cut to 90 can compute as 9.999..., which the added 0.01 lifts to 10 before the floor.
    return cost > 0 ? engine::toInt(std::floor((1 - costAfterSale / cost) * 100 + 0.01)) : 0;
}

bool TownShopProduct::IsSkill() const {
    return !IsOther() && item && item->isSkill;
}

bool TownShopProduct::EqualType(const TownShopProduct& other) const {
    return IsSkill() == other.IsSkill() && IsOther() == other.IsOther();
}

bool TownShopProduct::IsSoldOut() const {
    // Once the save holds an extra ring, this one counts as sold under every id, not just the one
    // it was bought under.
    if (slotRing == SlotRingType::リングEX && DataVI38W::GetSkillRingExBuyType() != DataVI38W::kNoExtraRing)
        return true;
    return DataVIro38::inst->shopSoldOutDict.value_ChangeNOT().contains(townIDproductID);
}

std::string TownShopProduct::soldOutText() const {
    if (slotRing != SlotRingType::壊れかけリング) return {};
    // For example "c:120,ca:90,o:1".
    return "c:" + engine::toText(cost) + ",ca:" + engine::toText(costAfterSale) +
           (isOsusume ? ",o:1" : ",o:0");
}

void TownShopProduct::Buy(std::string_view text) const {
    // Even an empty text creates the key, and the key alone marks the product as sold.
    DataVIro38::inst->shopSoldOutDict.value_ChangeON()[townIDproductID] = text;
    DataVIroSaveMana::DataSave38();
}

std::string TownShopProduct::ToString() const {
    return item ? item->GetDisplayName() : "";
}
