/*
 * Builds the item window and the compare window and hands their nodes to the classes that run
 * them. Both get their title, confirm button and cross from attachWithButton. The item window then
 * gets its block and three overlays, which keep pointers into that same window, so the parts they
 * point at have to be built first.
 */
#include "data/items/item_info.h"
#include "hero/items/compare_window.h"
#include "hero/items/item_block.h"
#include "hero/items/item_window.h"
#include "hero/items/slot_overlays.h"
#include "shell/widgets/kit.h"
#include "town/collection/item_levels.h"

using namespace kit;

namespace {

// Keeps a name clear of the cross.
constexpr float kCrossRoom = 64;

// Logic has to offer what ItemConfirmWindow does: the title, the button and the two handlers.
template <class Logic>
Logic& attachWithButton(const Window& frame) {
    auto& logic = frame.attach<Logic>();
    logic.titleText = &frame.title;
    logic.button1 = &button(frame.body, "Confirm", bottom(38, 380, kButtonHeight), Tone::Gold);
    // The handlers refer to the component itself, so it has to live as long as the button and the
    // cross.
    logic.button1->onClick = [&logic] { logic.BUTTON_OK(); };
    frame.close.onClick = [&logic] { logic.BUTTON_Close(); };
    return logic;
}

SlotSyousai_OverlapItemPopWindow& buildEquipmentOverlay(ItemPopWindow& window) {
    auto& overlay = window.node().add<SlotSyousai_OverlapItemPopWindow>();
    overlay.mainSlotInfoObj = &window.itemInfoInWindow->node();

    // Below the band, as the item block is.
    Node& notice = area(*window.windowRTF, "Locked", fill(kMargin, kHeaderHeight, kMargin, kMargin));
    glow(notice, top(0, 190, 190), kGold.withAlpha(0.25f));
    icon(notice, top(40, 112, 112), "ui/lock");
    overlay.lockSetumeiGTXW = &label(notice, fill(24, 180, 24, 0), kBody.sized(36).centered());
    overlay.itemSlotLockObj = &notice;

    // With its pivot at the left, the mark's x is its left edge, which lets showNewMark place it
    // by the caption's width alone.
    overlay.newMarkIcoTF =
        &icon(window.button1->content(), center(0, 0, 44, 44).pivotAt(anchor::kLeft), "ui/alert").node();
    return overlay;
}

SkillSlotWindow_OverlapItemPopWindow& buildSkillOverlay(ItemPopWindow& window, Node& headerBand) {
    auto& overlay = window.node().add<SkillSlotWindow_OverlapItemPopWindow>();
    overlay.headerBand = &headerBand;
    // These two depths are taken while the header has its built size, and growHeader counts from
    // them ever after.
    overlay.headerBottom = -headerBand.offsetMin().y;
    overlay.titleBottom = -window.titleText->node().offsetMin().y;
    overlay.bonusRoom = 106;
    // Hangs from the band's bottom edge, so it moves down as the band grows. Its 12 of offset and
    // 92 of height fit into the 106 of `bonusRoom`.
    overlay.slotBonusBR = &strip(headerBand, acrossBottom(12, 92, kMargin));
    return overlay;
}

} // namespace

ItemPopWindow& buildItemWindow(Node& layer) {
    const Window frame = window(layer, "ItemDetail", {ItemPopWindow::kWidth, ItemPopWindow::kHeight});
    auto& made = attachWithButton<ItemPopWindow>(frame);
    // Comes before the equipment overlay, which dereferences `itemInfoInWindow` to find the node
    // it hides.
    made.itemInfoInWindow = &buildItemBlock(frame.body, fill(kMargin), 32, kCrossRoom);
    made._SlotSyousai_OverlapItemPopWindow = &buildEquipmentOverlay(made);
    made._SkillSlotWindow_OverlapItemPopWindow =
        &buildSkillOverlay(made, *frame.settings.windowInBlackImage->node().parent());
    made._ItemZukanSyousaiWindow_OverlapItemPopWindow = &buildItemLevels(made);
    return made;
}

// Every opening sets the heights.
ItemHikakuPopWindow& buildCompareWindow(Node& layer) {
    const Window frame = window(layer, "ItemCompare", {720, 0});
    auto& made = attachWithButton<ItemHikakuPopWindow>(frame);
    made.headerBand = frame.settings.windowInBlackImage->node().parent();

    // Both blocks are built over the same area of the body, so their final places are not decided
    // here.
    made.itemInfoInWindow2 = &buildItemBlock(frame.body, fill(kMargin));
    // Colours the socket around the icon, and relies on buildItemBlock placing the icon directly
    // inside it.
    made.itemInfoInWindow2->icoImage->node().parent()->get<Image>()->color = kYellow;
    made.yazirusiRTF = &icon(area(frame.body, "Arrow", fill()), center(0, 0, 72, 64), "ui/arrow").node();
    made.yazirusiRTF->setRotation(-90);
    made.itemInfoInWindow1 = &buildItemBlock(frame.body, fill(kMargin), kGap, kCrossRoom);
    return made;
}
