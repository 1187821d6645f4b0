#include "hero/skills/cell_grids.h"

#include <gtest/gtest.h>

namespace {

// The outer columns stand the grid's width apart, whatever the count, and rows start at the origin.
TEST(SlotGrid, SpreadsItsColumnsOverTheWidthForTheCount) {
    struct Case {
        int cells;
        int rows;
        float scale;
        int lastColumn; // index of the last cell of the first row
        engine::Vec2 lastOfFirstRow;
        engine::Vec2 firstOfSecondRow;
    };
    const Case cases[]{
        {2, 1, 0.8f, 1, {522, 0}, {}},          {10, 2, 0.8f, 4, {522, 0}, {30, -115}},
        {12, 2, 0.88f, 5, {552, 0}, {0, -110}}, {16, 2, 0.76f, 7, {564, 0}, {0, -110}},
        {19, 3, 0.58f, 6, {582, 0}, {0, -70}},
    };
    for (const Case& c : cases) {
        const SlotGrid grid = SlotGrid::of(c.cells);
        EXPECT_EQ(grid.rows, c.rows) << c.cells;
        EXPECT_FLOAT_EQ(grid.cellScale, c.scale) << c.cells;
        EXPECT_EQ(grid.place(c.lastColumn, {}), c.lastOfFirstRow) << c.cells;
        if (c.rows > 1) {
            EXPECT_EQ(grid.place(c.lastColumn + 1, {}), c.firstOfSecondRow) << c.cells;
        }
    }
}

} // namespace
