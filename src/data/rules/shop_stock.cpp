// Stocks a town's shelf.

#include "data/items/item_catalog.h"
#include "data/items/item_ids.h"
#include "data/rules/rule_basis.h"
#include "data/rules/shop_offers.h"
#include "data/rules/shop_rules.h"
#include "engine/core/math.h"
#include "map/route/node.h"
#include "shell/util/arrays.h"
#include "town/shop/product.h"

using ItemGraphicData::SlotRingType;
using QVRRandom::chance;

namespace {

using namespace ItemIDC;
using Product = TownShopProduct;

// From this run version on items are a little rarer at high levels.
constexpr int kRarerItemsVersion = 134;
// Catalogue draws for one place on the shelf; when all fail, the place stays empty.
constexpr int kItemTries = 5;
constexpr int kSkillTries = 6;
// Attempts rather than promised sales, see putOnSale.
constexpr int kSales = 3;

// Off the shelf in the first runs, and later in every second run.
constexpr int kStarterGoods[] = {
    力の欠片,
    木の剣,
    冒険者の剣,
    鉄の剣,
    冒険者の靴,
    見習い勇者のマント,
    見習い勇者のマントp1,
    見習い勇者のマントp2,
    見習い勇者のマントp3,
    SkillID::未知のエネルギー塊,
    SkillID::未知のエネルギー塊p1,
};
// Recommended, when drawn, to a player who never had them.
constexpr int kFirstUpgrades[] = {力の石, 見習い勇者のマントp1, 見習い勇者のマントp2, 見習い勇者のマントp3};

// Pulls a drawn rarity back towards each whole number from `knee` on that it exceeds.
int dampedRarity(float rarity, float knee, float keptShare, float redrawnShare) {
    // Each pass leaves the rarity between the knee and its former value, since the two shares add
    // up to 1. With knee 2 and shares 0.1 and 0.9, a rarity of 3.5 and a redraw of 2.5 give 0.35 +
    // 2.25 = 2.6, which is below the next knee, 3, and ends the loop. The number of random draws
    // thus depends on the rarity.
    for (; knee < rarity; ++knee)
        rarity = keptShare * rarity + redrawnShare * engine::random().range(knee, rarity);
    return engine::toInt(rarity);
}

// Town numbers count from 0. The formula takes over at 4 with 8000 - 3000 = 5000 and adds 2000 for
// each further town.
double brokenRingPrice(int townNumber) {
    constexpr double kFirstPrices[] = {500, 1000, 2000, 3000};
    return townNumber < std::ssize(kFirstPrices) ? kFirstPrices[townNumber] : 2000.0 * townNumber - 3000;
}

// Builds one town's shelf during a single call. It holds references to the town and to the
// caller's list, so it must not outlive either. The rarity draws use level_, while the level
// thresholds ask for GetMapBaseLV(false), and the two must not be mixed up.
class Shelf {
public:
    Shelf(const MapInfoOne_OPD& town, std::vector<Product>& products)
        : town_(town), level_(static_cast<float>(town.GetMapBaseLV(true))), products_(products) {}

    // Offers come first and get the lowest numbers. dropRedundant has to run before the rings are
    // added, because it reads each product's item. The rings and the top-up come after the
    // shuffle, and groupByKind runs last because topUp appends goods behind the rings.
    void stock() {
        products_.clear();
        const ShopOffers offers = ShopOffers::of(town_);
        excludeUnwanted(offers);
        for (const auto& offer : offers.items)
            add(ItemDataMana::GetItem(offer.id), offer.priceFactor, offer.recommended);

        // Held until the function returns, so that the draws below belong to the town's seeded
        // section. An extra draw anywhere changes everything drawn after it.
        const auto section = town_.RandFixStart();
        const auto [itemCount, skillCount] = drawCounts(offers);
        addItems(itemCount);
        addSkills(skillCount);
        dropRedundant();
        QVRArray::shuffle(products_);

        addRing(SlotRingType::壊れかけリング, brokenRingPrice(town_.GetTownNumber()));
        if (offers.ringPrice) addRing(SlotRingType::通常リング, *offers.ringPrice);
        topUp();
        trimSkills();
        putOnSale();
        groupByKind();
    }

private:
    void excludeUnwanted(const ShopOffers& offers) {
        // With 8 or more game overs the goods return at odd counts: 9 and 11 have them, 10 does
        // not. The list binds only pick(), so an offer can still put the iron sword on the shelf.
        if (rules::gameOvers() < 8 || rules::gameOvers() % 2 == 0)
            excluded_.assign(std::begin(kStarterGoods), std::end(kStarterGoods));
        if (offers.hidesBlueStones) excluded_.insert(excluded_.end(), {青い欠片, 青い石});
    }

    void add(const ItemOne* item, double priceFactor = 1, bool recommended = false) {
        // A failed pick takes no number, so the next product gets the one it would have had.
        if (!item) return;
        const double price = GameConst_Shop::GetShopCost(*item);
        products_.push_back(
            Product::New(town_.MapInfoUID(), nextNumber_++, item, price, price * priceFactor, recommended));
    }

    void addRing(SlotRingType ring, double price) {
        products_.push_back(Product::New(town_.MapInfoUID(), nextNumber_++, ring, price, price, false));
    }

    // A record that shops sell and that is not on the shelf yet, or null.
    const ItemOne* pick(int rarity, bool isSkill) const {
        // A copy, so that ids rejected below are barred for this pick alone and not for the rest
        // of the shelf.
        std::vector<int> excluded = excluded_;
        for (const Product& product : products_) {
            if (product.item) excluded.push_back(product.item->ItemID);
        }
        for (int tries = isSkill ? kSkillTries : kItemTries; tries > 0; --tries) {
            const ItemOne* item = isSkill ? ItemDataMana::GetRandSkill(rarity, excluded)
                                          : ItemDataMana::GetRandItem(rarity, excluded, true);
            // A positive NoShop marks a record that shops sell. A rejected record is excluded, so
            // the next try cannot draw it again.
            if (item && item->NoShop > 0) return item;
            if (item) excluded.push_back(item->ItemID);
        }
        return nullptr;
    }

    // How many items and skills fit beside the offers and the rings.
    std::pair<int, int> drawCounts(const ShopOffers& offers) const {
        // The broken ring always takes one place and the normal ring a second; a first town keeps
        // one more free. Three offers and a normal ring there make 3 + 2 + 1 = 6, which leaves 5
        // of 11 places in the first runs.
        const int fixed = static_cast<int>(offers.items.size()) + (offers.ringPrice ? 2 : 1) +
                          (town_.GetMapBaseLV(false) < kFirstTownLevels ? 1 : 0);
        const int room = std::max((rules::gameOvers() > 1 ? 12 : 11) - fixed, 0);
        int items = 4;
        int skills = 8;
        // Starts from 12 goods and takes them away one by one, a skill with 40% chance and
        // otherwise an item. A round that hits a count of 0 changes nothing and draws again. The
        // loop ends because room is not negative.
        while (items + skills > room) {
            int& count = chance(0.4f) ? skills : items;
            count = std::max(count - 1, 0);
        }
        return {items, skills};
    }

    // At level 20 the draw runs from 1.75 to 3.0, or to 3.1 from run version 134 on. Newer runs
    // take the second draw on top of the first, so their sequence is one draw further along. Half
    // of the results of 6 or more then drop by one.
    int drawItemRarity() const {
        const float least = 0.02f * level_ + 1.35f;
        float drawn = engine::random().range(least, 0.06f * level_ + 1.8f);
        if (rules::runVersion() >= kRarerItemsVersion)
            drawn = engine::random().range(least, 0.065f * level_ + 1.8f);
        const int rarity = dampedRarity(drawn, 2, 0.1f, 0.9f);
        return rarity >= 6 && chance(0.5f) ? rarity - 1 : rarity;
    }

    void addItems(int count) {
        bool allCommon = true;
        for (int i = 1; i <= count; ++i) {
            int rarity = drawItemRarity();
            allCommon = allCommon && rarity < 2;
            // Sees to it that not all drawn items are of the lowest rarity: if the last one is
            // also below 2, it is asked for at 2.
            if (i == count && allCommon) rarity = 2;
            const ItemOne* item = pick(rarity, false);
            add(item, 1, item && QVRArray::IsEqual_1vsN(item->ItemID, kFirstUpgrades) && !ownedBefore(*item));
        }
    }

    // Two skills are better than the town's level gives, and at most one is of the lowest rarity.
    void addSkills(int count) {
        int raised = 0;
        bool hasCommon = false;
        for (int i = 0; i < count; ++i) {
            const float drawn = engine::random().range(0.03f * level_ + 1.65f, 0.1f * level_ + 2.1f);
            int rarity = dampedRarity(drawn, 3, 0.2f, 0.8f);
            // Rarities of 5 and more use up neither raise. Draws of 1, 2, 1, 1 become 4, 3, 1, 2:
            // the first raise gives at least 4, the second at least 3, then one common skill may
            // stay and the next is lifted.
            if (rarity >= 6) {
                rarity = std::min(chance(0.5f) ? rarity - 1 : rarity, 8);
            } else if (rarity != 5 && raised < 2) {
                rarity = std::max(rarity + 1, raised++ == 0 ? 4 : 3);
            } else if (rarity == 1 && std::exchange(hasCommon, true)) {
                // hasCommon is set only when a 1 gets this far, as the exchange is skipped for
                // other rarities.
                rarity = 2;
            }
            add(pick(rarity, true));
        }
    }

    // A shard is not sold beside its stone, and the boots only once.
    void dropRedundant() {
        const auto is = [](int id) {
            // Rings have no item, so this test holds only while the shelf has no rings.
            return [id](const Product& product) { return product.item->ItemID == id; };
        };
        if (std::ranges::any_of(products_, is(力の石))) std::erase_if(products_, is(力の欠片));
        if (std::ranges::any_of(products_, is(青い石))) std::erase_if(products_, is(青い欠片));
        if (const auto first = std::ranges::find_if(products_, is(冒険者の靴)); first != products_.end())
            products_.erase(std::remove_if(first + 1, products_.end(), is(冒険者の靴)), products_.end());
    }

    void topUp() {
        // Counted before the small gold shard is added, so the shard does not lower the number of
        // skills wanted below.
        const int items = count(&Product::IsItem);
        const int skills = count(&Product::IsSkill);
        const int level = town_.GetMapBaseLV(false);
        if (items <= 2 && level >= 7 && level <= 28 && town_.GetTownNumber() == 1 && chance(0.5f))
            add(ItemDataMana::GetItem(黄金の小さな欠片));

        // From two game overs on, a shelf with fewer than four items is filled up to five skills,
        // otherwise to three. Picks that fail can leave it short.
        const int wanted = rules::gameOvers() >= 2 && items < 4 ? 5 : 3;
        for (int i = skills; i < wanted; ++i) {
            const float drawn = engine::random().range(0.03f * level_ + 1.6f, 0.1f * level_ + 1.9f);
            add(pick(dampedRarity(drawn, 3, 0.25f, 0.75f), true));
        }
    }

    // With two rows of items the window has room for one row of skills, and otherwise for two.
    void trimSkills() {
        // Skills are taken from the front, so those that topUp put behind the rings go last.
        const int most = count(&Product::IsItem) >= 5 ? 4 : 8;
        while (count(&Product::IsSkill) > most)
            products_.erase(std::ranges::find_if(products_, &Product::IsSkill));
    }

    void putOnSale() {
        // Products already on sale reduce the attempts, and a draw that lands on an unsuitable
        // product uses one up, so a town can end with fewer than three sales. The list is not
        // empty here, since the broken ring is added for every town.
        for (int attempts = kSales - count(&Product::IsSale); attempts > 0; --attempts) {
            Product& product = products_[static_cast<std::size_t>(QVRRandom::indexIn(products_))];
            if (product.IsSale() || product.slotRing == SlotRingType::壊れかけリング ||
                (product.IsItem() && ownedBefore(*product.item)))
                continue;
            const float draw = engine::random().value();
            // 30% off with a chance of 0.25, 20% with 0.35 and 10% with 0.4. A price of 1000 and a
            // draw of 0.5 give 800, but 900 for a cloak or a ring, which are capped at 10%.
            double discount = draw < 0.25f ? 0.3 : draw < 0.6f ? 0.2 : draw < 1 ? 0.1 : 0;
            if (product.IsOther() || product.item->TypeID == Typeマント) discount = std::min(discount, 0.1);
            product.costAfterSale = Product::wholeCoins(product.cost - product.cost * discount);
        }
    }

    // Items, then skills, then rings.
    void groupByKind() {
        // A swap may move an item back for a moment and the next step repairs it: item, item,
        // skill becomes item, skill, item at i = 1 and item, item, skill again at i = 2.
        for (std::size_t i = 1; i < products_.size(); ++i) {
            const auto firstSkill = std::ranges::find_if(products_, &Product::IsSkill);
            if (products_[i].IsItem() && firstSkill != products_.end()) std::swap(products_[i], *firstSkill);
        }
        // The same from the back: each ring changes places with the last product that is not a
        // ring.
        for (auto place = products_.rbegin() + 1; place != products_.rend(); ++place) {
            const auto lastOfGoods =
                std::ranges::find_if_not(products_.rbegin(), products_.rend(), &Product::IsOther);
            if (place->IsOther() && lastOfGoods != products_.rend()) std::iter_swap(place, lastOfGoods);
        }
    }

    int count(bool (Product::*test)() const) const {
        return static_cast<int>(std::ranges::count_if(products_, test));
    }
    static bool ownedBefore(const ItemOne& item) {
        return ItemDataMana::inst->IsParentHaveItemTimes(item.ItemID);
    }

    const MapInfoOne_OPD& town_;
    const float level_;
    std::vector<Product>& products_;
    std::vector<int> excluded_;
    // Counts up for dropped goods too, so the numbers on the finished shelf can have gaps.
    int nextNumber_ = 1;
};

} // namespace

void GameConst_Shop::GenerateProducts(const MapInfoOne_OPD& info, std::vector<TownShopProduct>& products) {
    Shelf(info, products).stock();
}
