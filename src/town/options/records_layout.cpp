/*
 * Lays out the records window: the sword in a strip at the right, and beside it the rows of values
 * with the two grids of the best run below. Only the places are made here. Option_KirokuWindow
 * writes the values and arranges the cells when it opens, using the pointers and the cell builder
 * stored here.
 */
#include "data/localize.h"
#include "engine/ui/clip.h"
#include "shell/widgets/kit.h"
#include "town/options/records_window.h"

namespace {

using namespace kit;

// The page leaves this much free at its right and the sword's niche is measured from it too, so
// the two stay side by side when it changes.
constexpr float kSwordRoom = 146;

// The order in the braces must match the order of the fields in Values. Braced initializers are
// evaluated from left to right, so the same order also stacks the rows from the top down.
Option_KirokuWindow::Values layValues(Node& page, Stack& rows) {
    const auto row = [&](const Words& name, float spaceAfter = 6) {
        // The gap is set before the row is taken, so it applies below that row; 20 separates the
        // groups and 6 the rows within one.
        rows.gap = spaceAfter;
        return &statRow(page, rows.next(56), name, 0.3f).value;
    };
    // French says "all levels" at a smaller size.
    const auto allLevels = [](const char* key) -> Words {
        // The key is copied into the function, which is called after this helper has returned.
        return [key] {
            const std::string smaller = L::EqualContry(L::E::FR) ? "<size=75%>" : "";
            return L::Main(key) + smaller + " " + L::Main("全レベル") + "</size>";
        };
    };
    return {row(mainText("最高到達LV")),
            row(mainText("ゲームオーバ"), 20),
            row(mainText("記録ステージラベル"), 20),
            row(mainText("アイテム")),
            row(allLevels("アイテム")),
            row(mainText("スキル")),
            row(allLevels("スキル"), 20)};
}

void laySlots(ItemCellRow& cells, Node& section, const Words& caption) {
    label(section, acrossTop(0, 40, 4), kNote.sized(28), caption);
    // The grid is a point without a size, and cells are centred on it. At a scale of 0.94 a cell
    // of 104 reaches about 49 up from 94, which keeps it just below the caption's 40.
    Node& grid = area(section, "Grid", topLeft(49, 94, 0, 0));
    // Kept for later calls, so it holds the grid node, which must live as long as the cells do.
    cells.build = [&grid] {
        Image& back = sliced(grid, center(0, 0, 104, 104), "ui/cell");
        auto& cell = back.node().add<MapKakuninItemSlot>();
        cell.backImage = &back;
        cell.icoImage = &icon(back.node(), fill(12));
        cell.starIcoImage = &icon(back.node(), topLeft(4, 4, 34, 34));
        return &cell;
    };
}

// It stands on its hilt and grows up the side of the window.
Node& laySword(Node& content) {
    Node& niche = panel(content, Box{{1, 0}, {1, 1}, {kGap - kSwordRoom, 0}, {0, 0}}).node();
    Node& inside = area(niche, "Niche", fill(6));
    // A long blade is cut off at the edge of the niche and does not run over the window.
    inside.add<engine::Clip>();
    glow(inside, bottom(-120, 320, 720));
    return icon(inside, bottom(20, 30, 81).pivotAt(anchor::kBottom), "hero/blade").node();
}

} // namespace

Option_KirokuWindow& buildRecords(Node& layer) {
    const Window frame = window(layer, "RecordsWindow", {860, 1240}, mainText("記録"));
    auto& records = frame.attach<Option_KirokuWindow>();
    frame.close.onClick = [&records] { records.BUTTON_Close(); };
    records.sordTF = &laySword(frame.content);

    Node& page = area(frame.content, "Page", fill(0, 0, kSwordRoom, 0));
    Stack rows;
    records.values = layValues(page, rows);
    rows.gap = 10;
    heading(page, rows.next(56), mainText("最高LV到達時"));
    laySlots(records.itemSlotList, area(page, "Items", rows.next(260)), mainText("アイテム"));
    laySlots(records.skillSlotList, area(page, "Skills", rows.next(260)), mainText("スキル"));
    return records;
}
