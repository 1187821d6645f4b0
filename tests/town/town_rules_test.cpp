/*
 * Checks the town's arithmetic as plain functions, without starting a game: prices of recovery and
 * of trading skills, discounts, and the layout of the shop's shelf. Most tests run through a table
 * of inputs and expected numbers, with values chosen on both sides of a limit. The shelf tests
 * build their own products, as the layout depends on how many there are of each kind.
 */
#include "data/items/item_catalog.h"
#include "town/hub/recovery.h"
#include "town/shop/product.h"
#include "town/shop/shelf.h"
#include "town/temple/skill_exchange.h"

#include <gtest/gtest.h>

namespace {

// The products come in the order items, skills, rings. They keep a pointer to the skill, which is
// static so that it outlives this call.
std::vector<TownShopProduct> stock(int items, int skills, int rings) {
    static const ItemOne skill({.ItemID = ItemDataMana::SkillNumberLine, .Name = "skill", .BLV = 1});
    std::vector<TownShopProduct> products(items);
    products.insert(products.end(), skills, {.item = &skill});
    products.insert(products.end(), rings, {.slotRing = ItemGraphicData::SlotRingType::通常リング});
    return products;
}

TEST(TownRules, RecoveryGrowsWithTheLevelUpToHalf) {
    // Level 179 still gives 49 percent; 180 reaches 50, and 900 gives and costs no more than 180.
    // The first row spells out std::array so that the type of the whole list can be deduced.
    for (const auto [level, percent, coins, crystals] : {std::array{0, 25, 900, 4},
                                                         {20, 30, 1264, 5},
                                                         {100, 42, 5107, 18},
                                                         {179, 49, 9286, 31},
                                                         {180, 50, 10000, 34},
                                                         {900, 50, 10000, 34}}) {
        SCOPED_TRACE(level);
        const auto offer = RecoveryOffer::atLevel(level);
        EXPECT_EQ(offer.kaihuku_s100, percent);
        EXPECT_EQ(offer.coinCost, coins);
        EXPECT_EQ(offer.crystalCost, crystals);
    }
}

TEST(TownRules, TradingUpCostsMoreForFewerAndRarerSkills) {
    // At rarity 4, two skills cost 30 and three only 5; with three skills the cost climbs from 5
    // to 15 as the rarity goes from 4 to 9.
    for (const auto [skills, rarity, cost] :
         {std::array{1, 2, 100}, {2, 4, 30}, {3, 4, 5}, {3, 5, 7}, {3, 6, 10}, {2, 6, 35}, {3, 9, 15}})
        EXPECT_EQ(skill_exchange::upperCost(skills, rarity), cost) << skills << " of rarity " << rarity;
}

TEST(TownRules, DiscountsSurviveRoundingAndAPriceOfNothing) {
    // From 300 to 200 is 33.3 percent and is shown as 33. A cost of 0 must give 0 and not divide
    // by it.
    for (const auto [cost, charged, percent] :
         {std::array{1500, 1200, 20}, {300, 200, 33}, {80, 80, 0}, {0, 0, 0}})
        EXPECT_EQ((TownShopProduct{.cost = 1.0 * cost, .costAfterSale = 1.0 * charged}).discountPercent(),
                  percent);
}

TEST(TownRules, TheShelfWidensOnlyWhenThreeColumnsAreTooFew) {
    // The split decides, not the total: twelve products as 3, 6 and 3 fit the narrow window, while
    // six as 1, 1 and 4 need the wide one.
    for (const auto [items, skills, rings, width] :
         {std::array{4, 3, 2, 740}, {3, 6, 3, 740}, {4, 4, 1, 860}, {7, 0, 1, 860}, {1, 1, 4, 860}})
        EXPECT_EQ(ShelfPlan::of(stock(items, skills, rings)).windowSize.x, width) << items << ' ' << skills;
}

TEST(TownRules, AFullRowWrapsAndANewKindStartsLower) {
    const ShelfPlan plan = ShelfPlan::of(stock(4, 3, 1));
    // The fourth item wraps 170 below the first row, from -380 to -550. A new kind starts 204
    // below the last row, at -754 and then at -958.
    const engine::Vec2 expected[] = {{-190, -380}, {0, -380}, {190, -380}, {-190, -550},
                                     {-190, -754}, {0, -754}, {190, -754}, {-190, -958}};
    ASSERT_EQ(plan.places.size(), std::size(expected));
    for (std::size_t i = 0; i < plan.places.size(); ++i) {
        EXPECT_EQ(plan.places[i].x, expected[i].x) << i;
        EXPECT_NEAR(plan.places[i].y, expected[i].y, 0.01) << i;
    }
    EXPECT_NEAR(plan.windowSize.y, 1081, 0.01);
}

} // namespace
