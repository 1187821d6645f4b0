/*
 * Works out the window's size and each product's place from the list alone, without touching any
 * node, so the same list gives the same plan each time. One pass fills rows from the left and
 * starts a new row when the grid is full or the kind changes.
 */
#include "town/shop/shelf.h"

#include "town/shop/product.h"

#include <algorithm>

namespace {

struct Grid {
    int columns;
    float windowWidth;
    float firstX;
    float headingInset;
};
// Columns stand 190 apart around the middle: -190, 0, 190 here, and -285, -95, 95, 285 in the wide
// grid.
constexpr Grid kNarrow{3, 740, -190, 120};
constexpr Grid kWide{4, 860, -285, 100};

constexpr float kColumnStep = 190;
constexpr float kRowStep = 170;
constexpr float kFirstRowY = -380;
constexpr float kRowsBetweenKinds = 1.2f;
constexpr float kHeadingRise = 116;

// The least window holds one row of each kind.
constexpr float kLeastHeight = 896;
constexpr float kLastRowOfLeast = 2.4f;
constexpr float kHeightPerRow = 185;

// Three columns are enough while they give at most four rows, the rings having one.
const Grid& gridFor(std::span<const TownShopProduct> products) {
    const auto items = std::ranges::count_if(products, &TownShopProduct::IsItem);
    const auto skills = std::ranges::count_if(products, &TownShopProduct::IsSkill);
    const auto rings = std::ranges::count_if(products, &TownShopProduct::IsOther);
    return rings <= 3 && std::min(items, skills) <= 3 && std::max(items, skills) <= 6 ? kNarrow : kWide;
}

} // namespace

ShelfPlan ShelfPlan::of(std::span<const TownShopProduct> products) {
    const Grid& grid = gridFor(products);
    std::vector<engine::Vec2> places;
    int column = 0;
    float row = 0;
    for (std::size_t i = 0; i < products.size(); ++i, ++column) {
        // Compares neighbours only, so a kind split in two would start twice.
        const bool startsKind = i > 0 && !products[i].EqualType(products[i - 1]);
        if (startsKind || column == grid.columns) {
            row += startsKind ? kRowsBetweenKinds : 1;
            column = 0;
        }
        places.emplace_back(grid.firstX + static_cast<float>(column) * kColumnStep,
                            kFirstRowY - row * kRowStep);
    }
    // Three kinds of one row each end at row 2.4 and get 896; one row more gives 1081.
    const float height = std::max(row - kLastRowOfLeast, 0.0f) * kHeightPerRow + kLeastHeight;
    return {{grid.windowWidth, height}, std::move(places), {-grid.headingInset, kHeadingRise}};
}
