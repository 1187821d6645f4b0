/*
 * Works out, from the cell count alone, where each cell of two kinds of grid stands and how large
 * it is. A ChoiceGrid takes its spacing from choiceStep for both its height and its boxes, so the
 * two agree. A SlotGrid first gets its measures from `of`, then `place` turns an index into a
 * position with them. Both fill rows from the left, top row first.
 */
#include "hero/skills/cell_grids.h"

#include <algorithm>

using engine::Vec2;

namespace {

constexpr int kChoiceColumns = 6;
// Between neighbouring choices.
constexpr float kChoiceGap = 10;

// Rounds up, for counts of zero or more: 13 cells by 6 give 18 / 6 = 3 rows.
int divideUp(int cells, int by) {
    return (cells + by - 1) / by;
}

float choiceStep(int cells) {
    if (cells <= 4) return 145;
    return cells == 5 ? 140 : 130;
}

Vec2 centredPlace(int index, int columns, int rows, Vec2 step) {
    // Offsets count from the grid's middle, and y is negated so that row 0 is on top. With 6
    // columns, 2 rows and a step of 130, index 0 lands at (-325, 65).
    const Vec2 fromMiddle = Vec2(index % columns, index / columns) - Vec2(columns - 1, rows - 1) / 2.0f;
    return fromMiddle * Vec2(step.x, -step.y);
}

} // namespace

Vec2 ChoiceGrid::windowSize() const {
    // 13 cells need 3 rows, one more than the least, so the window is 744 high. Past 36 cells it
    // stays at 1116.
    const auto extraRows = static_cast<float>(std::clamp(divideUp(cells, kChoiceColumns), 2, 6) - 2);
    return {cells <= 4 ? 750 : 840, 620 + 124 * extraRows};
}

float ChoiceGrid::height() const {
    return choiceStep(cells) * static_cast<float>(divideUp(cells, kChoiceColumns));
}

theme::Box ChoiceGrid::box(int index) const {
    const float step = choiceStep(cells);
    // Fewer than six cells make fewer columns, which keeps a short single row centred: three stand
    // at -145, 0 and 145.
    const Vec2 place =
        centredPlace(index, std::min(cells, kChoiceColumns), divideUp(cells, kChoiceColumns), Vec2(step));
    const float size = step - kChoiceGap;
    return theme::center(place.x, place.y, size, size);
}

SlotGrid SlotGrid::of(int cells) {
    const int rows = cells <= 6 ? 1 : (cells < 19 ? 2 : 3);
    if (cells <= 10) return {cells, rows, 0.8f, 115, 492, 30};
    if (cells >= 19) return {cells, rows, 0.58f, 70, 582, 0};
    // From the 15th cell on, each one shrinks the cells and widens the grid: 16 cells give scale
    // 0.76 and width 564.
    const auto crowding = static_cast<float>(std::max(0, cells - 14));
    return {cells, rows, 0.88f - 0.06f * crowding, 110, 552 + 6 * crowding, 0};
}

Vec2 SlotGrid::place(int index, Vec2 origin) const {
    const int columns = divideUp(cells, rows);
    const int column = index % columns;
    const int row = index / columns;
    // A single column would divide by zero here, so it stays at the left end.
    const float share = columns > 1 ? static_cast<float>(column) / static_cast<float>(columns - 1) : 0;
    return origin + Vec2(xOffset + width * share, -rowStep * static_cast<float>(row));
}
