// How the windows that show a varying number of skills or slots arrange their cells.
#pragma once

#include "engine/core/math.h"
#include "theme/box.h"

// Cells to choose from, six to a row, in a window that grows with them.
struct ChoiceGrid {
    int cells;

    // It grows a row at a time from two rows to six.
    engine::Vec2 windowSize() const;
    float height() const;
    // Within a parent whose middle is the grid's.
    theme::Box box(int index) const;
};

// A row of slots or a few, which shrink as they get more. The outer columns stand `width` apart, however few
// the slots.
struct SlotGrid {
    // The grid has units of its own, which kScale makes as large as a window allows.
    static constexpr float kScale = 1.16f;
    static constexpr float kCellSize = 102;

    int cells;
    int rows;
    float cellScale;
    float rowStep;
    float width; // between the centres of the outer columns
    float xOffset;

    static SlotGrid of(int cells);
    // From the first cell's place at ten slots or fewer, less the x offset.
    engine::Vec2 place(int index, engine::Vec2 origin) const;
};
