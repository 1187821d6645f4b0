/*
 * Builds the node trees of the new-skill window, the chooser and the roulette, and the cells they
 * hold. Each window builder attaches its component to a frame, fills in its widget pointers and
 * connects the buttons to its methods. What depends on the content is left to the component when
 * it opens: slot positions, the chooser's size and the spacing of the roulette's sources. The
 * chooser cells share dressChooserCell, so they behave alike however they look.
 */
#include "engine/core/strings.h"
#include "engine/ui/scroll_view.h"
#include "hero/items/item_block.h"
#include "hero/skills/cell_grids.h"
#include "hero/skills/chooser_cell.h"
#include "hero/skills/chooser_window.h"
#include "hero/skills/new_skill_window.h"
#include "hero/skills/roulette_window.h"
#include "hero/skills/slot_cell.h"
#include "shell/widgets/kit.h"

using namespace kit;

namespace {

// The button starts at the grid's origin. layOutSlots finds it again as the cell's ButtonW parent,
// then scales and places it.
SkillCahngeWindow_SoubiSkillSlotOne& buildSlotCell(Node& grid, SkillCahngeWindow& window, int slotID) {
    ButtonW& press = button(grid, "Slot" + engine::toText(slotID),
                            center(0, 0, SlotGrid::kCellSize, SlotGrid::kCellSize), Tone::Bare);
    widenHitArea(press, 6);
    press.onClick = [&window, slotID] { window.SlotClick(slotID); };

    return buildSkillSlotFace(press.content(), slotID);
}

} // namespace

SkillCahngeWindow& buildNewSkillWindow(Node& layer) {
    // No close button, since the skill has to be placed or sold.
    const Window frame = window(layer, "NewSkill", {840, SkillCahngeWindow::kHeight}, mainText("スキル獲得"),
                                {.close = false});
    auto& made = frame.attach<SkillCahngeWindow>();

    // Each call of next takes the room under the one before, so the order of the calls is the
    // order on the screen.
    Stack rows{.gap = 8};
    made.itemInfoInWindow = &buildItemBlock(frame.content, rows.next(372));
    made.skillText = &label(frame.content, rows.next(100), kHeading.sized(34).centered());
    // An area of no size in the panel's middle gives the slots an origin there. Ten slots run from
    // -246 to 246 around it, before the scale is applied.
    Node& grid = area(panel(frame.content, rows.next(300)).node(), "Slots", center(0, 0, 0, 0));
    grid.setScale(SlotGrid::kScale);
    // Called later, from layOutSlots, when the window needs more cells than it has. The captures
    // refer to the node and the component themselves, so they outlast this function.
    made.buildCell = [&grid, &made](int slotID) { return &buildSlotCell(grid, made, slotID); };

    made.noEqButton = &button(frame.content, "Sell", bottom(0, 380, 112));
    made.noEqButton->onClick = [&made] { made.BUTTON_Next(); };
    return made;
}

namespace {

// On `holder`, which is the cell's button or a node around it.
CurrentSkillSelectWindow_ChangeButtonOne& dressChooserCell(Node& holder, const ItemCell& parts) {
    // The component sits on the holder, because Delete destroys the component's node: with a
    // holder around the button, a text beside the button goes too.
    auto& cell = holder.add<CurrentSkillSelectWindow_ChangeButtonOne>();
    cell.buttonW = &parts.button;
    cell.icoimage = &parts.icon;
    fill(14).applyTo(parts.icon.node());
    cell.starimage = &parts.star;
    cell.downGTXW = &parts.text;
    // The check is a child of the green rim, so switching markimage's node shows or hides both.
    cell.markimage = &sliced(parts.button.content(), fill(), "ui/cell_rim", kGreen);
    icon(cell.markimage->node(), topRight(-4, -4, 56, 56), "ui/check");
    parts.button.onClick = [&cell] { cell.BUTTON_OK(); };
    return cell;
}

} // namespace

CurrentSkillSelectWindow_ChangeButtonOne& buildChooserCell(Node& parent, std::string_view name,
                                                           const Box& box) {
    const ItemCell parts = itemCell(parent, name, box);
    return dressChooserCell(parts.button.node(), parts);
}

CurrentSkillSelectWindow_ChangeButtonOne& buildChooserCellAboveText(Node& parent, std::string_view name,
                                                                    const Box& box) {
    constexpr float kTextHeight = 32;
    constexpr float kTextGap = 2;
    Node& holder = area(parent, std::string(name) + "Place", box);
    // The square cell gets the height that the text and the gap leave: a box of 135 gives a side
    // of 101.
    const float side = holder.size().y - kTextHeight - kTextGap;
    const ItemCell parts = itemCell(holder, name, top(0, side, side));
    CurrentSkillSelectWindow_ChangeButtonOne& cell = dressChooserCell(holder, parts);
    // The cell's own text is hidden and downGTXW points to the one below, so callers set the text
    // the same way for either kind of cell.
    parts.text.node().setActive(false);
    cell.downGTXW = &label(holder, bottom(0, side, kTextHeight), kCaption.sized(28).unwrapped());
    return cell;
}

CurrentSkillSelectWindow_ChangeButtonOne& buildCaptionedChooserCell(Node& parent, std::string_view name,
                                                                    const Box& box) {
    constexpr float kCaptionHeight = 34;
    CurrentSkillSelectWindow_ChangeButtonOne& cell = buildChooserCell(parent, name, box);
    // Replaces the margins that dressChooserCell gave the icon, so it has to come after the cell
    // is built. The lower margin of 42 is the caption's 34 and a gap of 8.
    fill(24, 10, 24, kCaptionHeight + 8).applyTo(cell.icoimage->node());
    acrossBottom(6, kCaptionHeight, 6).applyTo(cell.downGTXW->node());
    return cell;
}

CurrentSkillSelectWindow& buildChooserWindow(Node& layer) {
    // It has no title: what it asks stands over the cells, as a sentence to read.
    const Window frame = window(layer, "SkillChooser", {840, 620}, {}, {.header = false});
    auto& made = frame.attach<CurrentSkillSelectWindow>();
    frame.close.onClick = [&made] { made.BUTTON_Close(); };

    // Left free on both sides, so that the instruction clears the close button and stays centred.
    constexpr float kCrossRoom = 104;
    made.LabelGTXW_henkousetumei =
        &label(frame.body, acrossTop(30, 90).inset(kCrossRoom, 0, kCrossRoom, 0), kBody.sized(32).centered());

    // The bottom offset of 0 is provisional, as prepare sets it at each opening.
    made.gridPanel = &panel(frame.body, fill(22, 126, 22, 0)).node();
    // The bar's room is taken from the frame, so that the cells stay in the middle.
    made.grid = &scrollArea(*made.gridPanel, fill(6, 6, 6 - kScrollBarRoom, 6), 0).content();

    // Shown by prepare only when the player marks several.
    made.ButtonW_LabelGTXW_kettei =
        &button(frame.content, "Confirm", footer(), Tone::Gold, buttonText("決定"));
    made.ButtonW_LabelGTXW_kettei->onClick = [&made] { made.BUTTON_OK(); };
    return made;
}

SkillRandWindow& buildSkillRoulette(Node& layer) {
    const Window frame = window(layer, "SkillRoulette", {680, 780}, mainText("スキル獲得"));
    auto& made = frame.attach<SkillRandWindow>();
    frame.close.onClick = [&made] { made.BUTTON_Close(); };

    Node& offered = panel(frame.content, acrossTop(0, 180)).node();
    // All three are built in one spot and Open spreads them. At a step of 160, cells 136 wide
    // leave gaps of 24.
    for (auto*& cell : made.sources) {
        cell = &buildChooserCell(offered, "Source", center(0, 0, 136, 136));
        cell->buttonW->offTuch();
    }
    icon(frame.content, top(206, 72, 64), "ui/arrow").node().setRotation(-90);

    // A point that the glow and the result cell share as their centre. The shuffle scales the
    // cell's own node, so the glow keeps its size.
    Node& prize = area(frame.content, "Prize", top(450, 0, 0));
    glow(prize, center(0, 0, 380, 380));
    made.item2 = &buildChooserCell(prize, "Result", center(0, 0, 220, 220));
    made.item2->buttonW->offTuch();
    return made;
}
