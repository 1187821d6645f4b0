/*
 * Checks which goods a town offers, at what price, and that purchases last. GenerateProducts fills
 * a new list on each call, so the tests build a shelf again to see the effect of a purchase, a
 * restart or a change in the save. What is sold, and which town received a special offer, is
 * therefore kept in the saved record and not in the Product objects.
 */
#include "data/rules/shop_rules.h"
#include "rules_fixture.h"
#include "town/shop/product.h"

#include <set>

namespace {

using ItemGraphicData::SlotRingType;
using Product = TownShopProduct;

class ShopTest : public RulesFixture {
protected:
    static std::vector<Product> shelfOf(const MapInfoOne_OPD& place) {
        std::vector<Product> products;
        GameConst_Shop::GenerateProducts(place, products);
        return products;
    }

    static std::optional<Product> productAt(const MapInfoOne_OPD& place, int id) {
        for (const Product& product : shelfOf(place)) {
            if (product.item->ItemID == id) return product;
        }
        return {};
    }
};

TEST_F(ShopTest, EveryShelfIsOrderedFitsItsWindowAndHasNoRepeats) {
    // 200 towns, while the number of game overs runs through 0 to 12, so that shelves of early and
    // late players are both covered.
    for (int level = 1; level <= 600; level += 3) {
        mainRecord().gameOverTiems.setValue(level % 13);
        const auto shelf = shelfOf(town(level));
        // Items give 0, skills 1 and other goods 2, so a sorted shelf shows the three headings in
        // that order.
        const auto heading = [](const Product& product) { return product.IsSkill() + 2 * product.IsOther(); };
        EXPECT_TRUE(std::ranges::is_sorted(shelf, {}, heading)) << level;
        EXPECT_LE(std::ranges::count_if(shelf, &Product::IsSkill), 8);
        EXPECT_GE(std::ranges::count_if(shelf, &Product::IsSkill), 3);
        EXPECT_LE(std::ranges::count_if(shelf, &Product::IsSale), 3);

        std::set<int> ids;
        std::set<const ItemOne*> goods;
        for (const Product& product : shelf) {
            EXPECT_TRUE(ids.insert(product.townIDproductID).second && goods.insert(product.item).second);
            EXPECT_FALSE(product.item->Name.starts_with("Skill") && product.item->NoShop == 0);
            EXPECT_FALSE(product.slotRing == SlotRingType::壊れかけリング && product.IsSale());
        }
    }
    EXPECT_EQ(log.errors, std::vector<std::string>());
}

TEST_F(ShopTest, AShelfAndItsPurchasesOutliveARestart) {
    const MapInfoOne_OPD& place = town(3);
    const auto described = [&] {
        std::vector<std::tuple<int, int, double, bool>> rows;
        for (const Product& product : shelfOf(place))
            rows.emplace_back(product.townIDproductID, product.item->ItemID, product.costAfterSale,
                              product.IsSoldOut());
        return rows;
    };
    auto expected = described();
    // This shelf is a temporary that is gone after the statement. The purchase can show up in the
    // next one only through the save.
    shelfOf(place)[2].Buy("");
    std::get<3>(expected[2]) = true;
    runFrames(2);
    restart();
    // Moves the shared sequence on, so a shelf that depended on it would come out different.
    engine::random().value();
    EXPECT_EQ(described(), expected);
}

TEST_F(ShopTest, AnOfferBelongsToTheFirstTownThatItSuits) {
    const MapInfoOne_OPD& first = town(3);
    const Product sword = productAt(first, ItemIDC::鉄の剣).value();
    EXPECT_EQ(std::tuple(sword.cost, sword.costAfterSale, sword.isOsusume), std::tuple(1000, 700, true));
    EXPECT_EQ(productAt(first, ItemIDC::通常リング).value().cost, 5000);
    // The first town has claimed the ring, so a second town does not offer it.
    EXPECT_FALSE(productAt(town(4), ItemIDC::通常リング));

    // The second ring needs the first at the first look.
    const MapInfoOne_OPD& later = town(30);
    EXPECT_FALSE(productAt(later, ItemIDC::通常リング));
    DataVI38W::AddSkillRing();
    // The first look has stored its answer for this town. Gaining the first ring changes nothing
    // until the stored offers are cleared below.
    EXPECT_FALSE(productAt(later, ItemIDC::通常リング));
    mainRecord().specialBunusDict.value_ChangeON().clear();
    EXPECT_EQ(productAt(later, ItemIDC::通常リング).value().cost, 20000);
    EXPECT_EQ(productAt(later, ItemIDC::壊れかけリング).value().cost, 2000);
}

TEST_F(ShopTest, ABoughtBrokenRingKeepsItsPrices) {
    const Product ring = Product::New(3, 2, SlotRingType::壊れかけリング, 1499.95, 1200.85, false);
    // The text holds the rounded prices and the recommendation flag: 1499.95 becomes 1500 and
    // 1200.85 becomes 1200.
    EXPECT_EQ(ring.soldOutText(), "c:1500,ca:1200,o:0");
    ring.Buy(ring.soldOutText());
    // The same town and product numbers find the saved text, which wins over the 9000 and the true
    // passed here.
    const Product again = Product::New(3, 2, SlotRingType::壊れかけリング, 9000, 9000, true);
    EXPECT_EQ(std::tuple(again.cost, again.costAfterSale, again.isOsusume), std::tuple(1500, 1200, false));

    const Product blue = Product::New(3, 3, SlotRingType::リングEX, 0, 0, false);
    EXPECT_FALSE(blue.IsSoldOut());
    // This ring counts as sold once the save holds an extra ring, without any call to Buy.
    DataVI38W::SetSkillRingEx(DataVI38W::kExtraRingForThisRun);
    EXPECT_TRUE(blue.IsSoldOut());
}

} // namespace
