/*
 * Builds the collection book's window and the level buttons under the item window, and ties their
 * widgets to the classes that run them. The number of cells and level buttons is not known here,
 * so the builders leave callbacks behind: the book calls buildCell for one more cell, and the
 * level overlay calls buildButton and showTray. Both windows keep what they get and fill it in
 * themselves.
 */
#include "engine/core/strings.h"
#include "engine/ui/group.h"
#include "hero/items/item_window.h"
#include "shell/widgets/kit.h"
#include "town/collection/book_window.h"
#include "town/collection/item_levels.h"

namespace {

using namespace kit;

constexpr float kCell = Option_ZukanWindow::kCellSize;

Option_Zukan_ButtonOne* buildCell(Node& grid) {
    // The number of cells already in the grid makes each name distinct: Kind0, Kind1 and so on.
    const std::string name = "Kind" + std::to_string(grid.children().size());
    const ItemCell made = itemCell(grid, name, center(0, 0, kCell, kCell));
    auto& cell = made.button.node().add<Option_Zukan_ButtonOne>();
    cell.button = &made.button;
    cell.group = &cell.node().add<engine::Group>();
    cell.icoImage = &made.icon;
    fill(14).applyTo(made.icon.node());
    bottomRight(10, 6, 64, 32).pivotAt(anchor::kBottomRight).applyTo(made.text.node());
    made.text.style.align = engine::Align::Right;
    cell.plusTextGTXW = &made.text;
    made.button.onClick = [&cell] { cell.BUTTON_Click(); };
    return &cell;
}

} // namespace

Option_ZukanWindow& buildCollectionBook(Node& layer) {
    // The frame is wider than the grid by one margin on each side, so a change to kGridWidth
    // carries over to the window.
    const Window frame =
        window(layer, "CollectionBook", {Option_ZukanWindow::kGridWidth + 2 * kMargin, 1316});
    auto& book = frame.attach<Option_ZukanWindow>();
    book.titleGTXW = &frame.title;
    frame.close.onClick = [&book] { book.BUTTON_Close(); };

    const Box tabs = acrossTop(0, 84);
    book.itemButtonW = &tab(frame.content, "ItemsTab", tabs.column(0, 3), buttonText("アイテム"));
    book.itemButtonW->onClick = [&book] { book.BUTTON_Item(); };
    book.skillButtonW = &tab(frame.content, "SkillsTab", tabs.column(1, 3), buttonText("スキル"));
    book.skillButtonW->onClick = [&book] { book.BUTTON_Skill(); };
    // The third tab has no page yet, and does nothing.
    tab(frame.content, "OtherTab", tabs.column(2, 3), buttonText("その他"));

    // Cells are placed by their centres, so the origin lies half a cell lower: 108 + 65 = 173 puts
    // the top edge of a full-size first row at 108.
    Node& grid = area(frame.content, "Grid", topLeft(0, 108 + kCell / 2, 0, 0));
    book.buildCell = [&grid] { return buildCell(grid); };
    return book;
}

// The buttons hang below the window, five to a row, on a plate of their own that grows with the rows.
ItemZukanSyousaiWindow_OverlapItemPopWindow& buildItemLevels(ItemPopWindow& window) {
    static constexpr float kBelowWindow = 12;
    static constexpr float kPadding = 16;
    static constexpr Vec2 kStep{129, 100};
    static constexpr Vec2 kButton{120, 88};
    auto& levels = window.node().add<ItemZukanSyousaiWindow_OverlapItemPopWindow>();
    Node& tray = plate(*window.windowRTF, fill()).node();
    tray.setName("Levels");
    tray.setActive(false);
    levels.showTray = [&tray](int rows) {
        tray.setActive(rows > 0);
        // The last row adds only a button's height, not a full step: two rows take 100 + 88 + 32 =
        // 220. With no rows the result is meaningless, so it is applied only when there are some.
        const float height = kStep.y * static_cast<float>(rows - 1) + kButton.y + 2 * kPadding;
        if (rows > 0) acrossBottom(-kBelowWindow - height, height).applyTo(tray);
    };
    levels.buildButton = [&levels, &tray](int index) {
        constexpr int kPerRow = ItemZukanSyousaiWindow_OverlapItemPopWindow::kPerRow;
        // Whole-number division gives the row: index 7 is column 2 of row 1, which puts the button
        // at x 22 + 258 = 280 and y 16 + 100 = 116.
        const Vec2 place(index % kPerRow, index / kPerRow);
        ButtonW& made =
            button(tray, "Level" + engine::toText(index),
                   topLeft(22 + kStep.x * place.x, kPadding + kStep.y * place.y, kButton.x, kButton.y));
        // The index is copied into the callback, because the parameter is gone by the time of a
        // click.
        made.onClick = [&levels, index] { levels.LvChangeButtonClick(index); };
        return &made;
    };
    return levels;
}
