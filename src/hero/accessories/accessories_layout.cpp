/*
 * Builds the widgets of the accessory screen and its three windows. Each builder makes a frame,
 * attaches the component that runs it, stores the widgets which that component fills later, and
 * points the buttons at its methods. Weapon buttons and slot cells are not made here at once: the
 * builders leave a callback, buildButton or buildCell, with which the component makes them when it
 * knows what to show.
 */
#include "data/items/item_info.h"
#include "data/localize.h"
#include "engine/core/strings.h"
#include "engine/ui/scroll_view.h"
#include "hero/accessories/accessory_screen.h"
#include "hero/accessories/making.h"
#include "hero/accessories/slot_windows.h"
#include "hero/items/item_block.h"
#include "hero/items/item_tag.h"
#include "hero/skills/cell_grids.h"
#include "shell/util/colors.h"
#include "shell/widgets/button_look.h"
#include "shell/widgets/kit.h"

using namespace kit;

namespace {

// The list of weapons has units of its own, which this fits into the window.
constexpr float kListScale = 0.94f;
// From one button's corner to the next, in the list's own units: the button's size and a gap of 14
// both ways.
constexpr Vec2 kListStep{424, 180};
constexpr Vec2 kWeaponButtonSize{410, 166};

BukiKyoukaLayer_ButtonOne& buildWeaponButton(Node& grid, int index) {
    // Two columns, filled row by row: index 5 goes to column 1 of row 2, at 424, 360.
    const Vec2 place = kListStep * Vec2(index % 2, index / 2);
    ButtonW& press = button(grid, "Weapon" + engine::toText(index),
                            topLeft(place.x, place.y, kWeaponButtonSize.x, kWeaponButtonSize.y));
    // The grid is scaled but its parent is not, hence the factor: after index 5 the content is
    // (360 + 180) * 0.94 = 507.6 high. The last call decides the height, so buttons have to be
    // built in rising order.
    grid.parent()->setSizeDelta({0, (place.y + kListStep.y) * kListScale});

    auto& made = press.node().add<BukiKyoukaLayer_ButtonOne>();
    made.icoImage =
        &icon(socket(press.content(), left(14, 100, 100), kGold.withAlpha(0.6f)).node(), fill(10));
    // The name on one line, in the middle of the button, over the row of its accessories.
    made.titleGTXW = press.buttonTextGTX;
    // The name is the button's own label, moved: the icon ends at 14 + 100 = 114, and the text
    // starts at 126.
    made.titleGTXW->style.align = engine::Align::Left;
    made.titleGTXW->style.wrap = false;
    made.titleGTXW->style.fontSize = 30;
    fill(126, 8, 10, 8).applyTo(made.titleGTXW->node());
    made.slots = &area(press.content(), "Accessories", acrossBottom(10, 40, 18));
    // The item is read at the press, not here, because it is still null now. Whoever calls
    // buildButton has to set it before the button can be pressed.
    press.onClick = [&made] { BukiKyoukaLayer::ButtonON(*made.item); };
    return made;
}

BukiSlotCahngeWindow_SlotOne& buildSlotCell(Node& grid, WeaponSlotsWindow& window, int slotID) {
    ButtonW& press = button(grid, "Slot" + engine::toText(slotID),
                            center(0, 0, SlotGrid::kCellSize, SlotGrid::kCellSize), Tone::Cell);
    press.onClick = [&window, slotID] { window.SlotClick(slotID); };
    auto& cell = press.node().add<BukiSlotCahngeWindow_SlotOne>();
    icon(press.content(), fill(26), "status/accessory_socket");
    cell.ico = &icon(sliced(press.content(), fill(), "ui/cell_warm").node(), fill(10));
    cell.lvGTXW = &label(press.content(), acrossBottom(-10, 42), kCaption.sized(30).unwrapped());
    return cell;
}

// Makes only the panel and an empty, scaled grid in its middle. The cells follow when the window
// calls buildCell.
void addSlots(WeaponSlotsWindow& window, Node& parent, const Box& box) {
    Node& grid = area(panel(parent, box).node(), "Slots", center(0, 0, 0, 0));
    grid.setScale(SlotGrid::kScale);
    // The callback outlives this function. Both captures are of reference parameters or variables,
    // so they refer to the node and the window themselves, which must live as long as the
    // callback.
    window.buildCell = [&grid, &window](int slotID) { return &buildSlotCell(grid, window, slotID); };
}

} // namespace

BukiKyoukaLayer& buildAccessoryScreen(Node& layer) {
    // It has no title: the explanation heads it, under the cross.
    const Window frame = window(layer, "AccessoryScreen", {868, 1012}, {}, {.header = false});
    auto& screen = frame.attach<BukiKyoukaLayer>();
    frame.close.onClick = [&screen] { screen.BUTTON_Close(); };

    constexpr float kAboutHeight = 140;
    label(panel(frame.content, acrossTop(kRoomForCross, kAboutHeight)).node(), fill(20, 8, 20, 8),
          kBody.sized(28).centered(), [] {
              return L::Main("武器にアクサセリを装備します") + '\n' +
                     L::Main("アクセサリーの生成は同じ名前の武器が必要です");
          });
    // Starts 20 below the explanation and reaches past the right edge of the content by the room
    // for the scroll bar.
    screen.list =
        &scrollArea(frame.content, fill(0, kRoomForCross + kAboutHeight + 20, -kScrollBarRoom, 0), 0);
    // 424 + 410 = 834 wide: two columns with no gap after the second. With the pivot at the top,
    // scaling leaves the top edge where it is, as the scroll view needs.
    Node& grid = area(screen.list->content(), "Weapons",
                      top(0, kListStep.x + kWeaponButtonSize.x, 0).pivotAt(anchor::kTop));
    grid.setScale(kListScale);
    screen.buildButton = [&grid](int index) { return &buildWeaponButton(grid, index); };
    return screen;
}

BukiSlotKakuninWindow& buildWeaponSlotsWindow(Node& layer) {
    const Window frame = window(layer, "WeaponSlots", {820, 920}, mainText("アクセサリ"));
    auto& made = frame.attach<BukiSlotKakuninWindow>();
    frame.close.onClick = [&made] { made.BUTTON_Close(); };

    Stack rows;
    // Each call of next() takes the row below the one before, so the order of these lines is the
    // order on the screen.
    made.itemInfoInWindow = &buildItemBlock(frame.content, rows.next(390));
    addSlots(made, frame.content, rows.next(204));
    button(frame.content, "Make", bottom(0, 380, 116), Tone::Gold, [] {
        return L::Button("アクセサリ") + "\n" + L::Button("生成");
    }).onClick = [&made] { made.BUTTON_AkuseKoukan(); };
    return made;
}

BukiKyoukaAkuseSelectWindow& buildAccessoryKindWindow(Node& layer) {
    // It has no title: the unit to be used up heads it, under the cross.
    const Window frame = window(layer, "AccessoryKind", {740, 592}, {}, {.header = false});
    auto& made = frame.attach<BukiKyoukaAkuseSelectWindow>();
    frame.close.onClick = [&made] { made.BUTTON_Close(); };

    // The card ends 208 below the room for the cross, and the arrow follows 14 further down.
    made.itemInfo = &buildItemCard(frame.content, top(kRoomForCross + 8, 640, 200), 140);
    icon(frame.content, top(kRoomForCross + 222, 72, 64), "ui/arrow").node().setRotation(-90);
    // One strip along the bottom, shared by the two buttons as columns 0 and 1 of 2.
    const Box kinds = acrossBottom(0, 140);
    button(frame.content, "SkillAccessory", kinds.column(0, 2, 24), Tone::Gold, [] {
        return L::Button("スキル") + "\n" + L::Button("アクセサリ");
    }).onClick = [&made] { made.BUTTON_SelectSkill(); };
    ButtonW& unbuilt = button(frame.content, "OtherAccessory", kinds.column(1, 2, 24), Tone::Blue, [] {
        // Only Japanese gets the wider letter spacing. The tag is left open, so it holds to the
        // end of the text.
        return (L::EqualContry(L::E::JA) ? "<cspace=0.35em>- " : "- ") + L::Main("未実装") + " -";
    });
    ButtonFuncCommonMana::NoTuchButton(unbuilt, QVRColor::c070707);
    return made;
}

BukiSlotCahngeWindow& buildAccessoryWindow(Node& layer) {
    const Window frame = window(layer, "Accessory", {820, 700}, mainText("アクセサリ"));
    auto& made = frame.attach<BukiSlotCahngeWindow>();
    made.closeButton = &frame.close;
    frame.close.onClick = [&made] { made.BUTTON_Close(); };

    Node& ground = panel(frame.content, acrossTop(0, 148).pivotAt(anchor::kTop)).node();
    glow(ground, left(-14, 200, 200), kGold.withAlpha(0.4f));
    made.akuseInfoInWindow = &buildItemTag(ground, fill(28, 0, 20, 0), 116);

    // One node holds all that belongs to choosing a slot, so that the window can handle it as a
    // whole.
    made.slotMatmeObj = &area(frame.content, "SlotChoice", acrossTop(172, 360));
    // The rows fill the 360 of their parent exactly: 92 + 8 + 48 + 8 + 204.
    Stack rows{.gap = 8};
    made.itemInfoInWindow = &buildItemTag(*made.slotMatmeObj, rows.next(92).inset(40, 0, 0, 0), 92);
    made.itemInfoInWindow->nameText->color = kCream;
    label(*made.slotMatmeObj, rows.next(48), kBody.centered(), mainText("スロットを選択してくだ"));
    addSlots(made, *made.slotMatmeObj, rows.next(204));
    return made;
}
