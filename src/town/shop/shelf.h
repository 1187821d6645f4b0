// Where a shop's products stand: in rows of three or four, each kind below the one before.
#pragma once

#include "engine/core/math.h"

#include <span>
#include <vector>

struct TownShopProduct;

struct ShelfPlan {
    // The products are grouped by kind.
    static ShelfPlan of(std::span<const TownShopProduct> products);

    engine::Vec2 windowSize;
    // The centre of each product, from the middle of the window's top edge.
    std::vector<engine::Vec2> places;
    // From the first product of a kind to the start of its heading.
    engine::Vec2 headingOffset;
};
