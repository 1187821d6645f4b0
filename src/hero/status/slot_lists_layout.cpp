/*
 * Builds the equipment area and the skill area on the window's body and wires their buttons to the
 * components. Each builder adds its component to the section, makes a heading with a help button
 * and one more, then the list or grid below it. Equipment cells are handed over as templates for
 * the list, skill cells as a callback that the grid calls when it needs one more. Last, the skill
 * grid is given the equipment area and its list, which must exist by then, so that it can resize
 * both.
 */
#include "hero/status/slot_lists_layout.h"

#include "engine/core/strings.h"
#include "engine/ui/clip.h"
#include "hero/skills/slot_cell.h"
#include "hero/status/equipment_list.h"
#include "hero/status/help_boxes.h"
#include "hero/status/skill_grid.h"
#include "hero/status/status_window.h"
#include "shell/widgets/kit.h"

#include <algorithm>

using namespace kit;

namespace {

using SkillGrid = StatusLayerContent_SoubiSkillList;
using SkillCell = StatusLayerContent_SoubiSkillSlotOne;

// From the window's edge to an area, and on to what it holds.
constexpr float kAreaMargin = -WindowSettingEditor::windowInSizeW / 2;
constexpr float kInset = 13;
constexpr float kFoot = 24;
constexpr float kHeadingHeight = 68;
// 212 - 96 - 40 = 76: what the collapsed height leaves above one full row and the edge of the
// next. The equipment list starts at the same distance.
constexpr float kBelowHeading = SkillGrid::SkillMatomeH - SkillGrid::icoh - SkillGrid::kPeek;
// Tall enough for an effect of five lines, the most that any item has, at the list's size.
constexpr float kRowHeight = 204;
constexpr float kTileHeight = 88;
constexpr float kTileGap = 6;
constexpr float kRowPicture = 92;
constexpr float kTilePicture = 68;
constexpr float kSkillCell = 92;
constexpr Vec2 kHeadingButton{92, 60};

// A heading with a help button at its right, and room for one more button beside that.
Node& sectionHeading(Node& section, const Words& title, std::string_view helpName, void (*help)()) {
    GlyphTextCvsW& made = heading(section, acrossTop(0, kHeadingHeight, kInset), title);
    iconButton(made.node(), helpName, topRight(14, 4, 54, 54), "ui/help").onClick = help;
    return made.node();
}

ButtonW& headingButton(Node& heading, std::string_view name) {
    ButtonW& made = button(heading, name, topRight(100, 1, kHeadingButton.x, kHeadingButton.y), Tone::Violet);
    widenHitArea(made, 12);
    return made;
}

// What both kinds of cell have: the lock, the item's picture and its name. Returns where the name begins.
float layEquipmentCell(SoubiItemListSlotOne& slot, Node& face, float picture) {
    // The picture starts at 12, so the name begins 16 past its end: at 120 in a row, at 96 in a
    // tile.
    const float nameStart = picture + 28;

    Node& content = *(slot.contentObj = &area(face, "Content", fill()));
    Node& well = strip(content, left(12, picture, picture)).node();
    slot.icoImage = &icon(well, fill(6));
    slot.starIcoImage = &icon(well, topLeft(-6, -5, 36, 36));
    slot.nameText = &label(content, fill(nameStart, 6, 14, 6), kBody.sized(28));
    // With the pivot at the left, the x that showUpdate sets is the mark's left edge.
    slot.newItemMark =
        &icon(slot.nameText->node(), left(0, 40, 40).pivotAt(anchor::kLeft), "ui/alert").node();

    Node& lock = *(slot.lockObj = &sliced(face, fill(), "ui/cell_disabled").node());
    // Centred where the picture would be: in a row 12 + 46 - 22 = 36, which puts the middle of the
    // 44-wide lock at 58.
    icon(lock, left(12 + picture / 2 - 22, 44, 52), "ui/lock").color = Color::grey(0.6f);
    slot.lockText = &label(lock, fill(nameStart, 8, 16, 8), kBody.sized(28).colored(kMuted));
    return nameStart;
}

void layRow(SoubiItemListSlotOne& slot, Image& face) {
    constexpr float kNameLine = 40;
    const float textStart = layEquipmentCell(slot, face.node(), kRowPicture);
    slot.nameText->style.fontSize = 30;
    slot.setumeiText =
        &label(*slot.contentObj, fill(textStart, kNameLine + 2, 14, 7), kNote.sized(28).atTop());
    slot.setumeiText->style.lineSpacing = -12;
    slot.akuseRow = &area(*slot.contentObj, "Accessories", acrossTop(8, 38, 14));
}

// Leaves setumeiText and akuseRow null, which is how the slot's methods know a tile.
void layTile(SoubiItemListSlotOne& slot, Image& face) {
    layEquipmentCell(slot, face.node(), kTilePicture);
}

StatusLayerContent_SoubiItemList& buildEquipment(Node& section) {
    auto& equipment = section.add<StatusLayerContent_SoubiItemList>();
    Node& title = sectionHeading(section, mainText("装備"), "EquipmentHelp", BUTTON_SoubiQAndA);
    ButtonW& toggle = headingButton(title, "SwitchView");
    icon(toggle.content(), center(0, 0, 38, 38), "status/switch_view");
    toggle.onClick = [&equipment] { equipment.BUTTON_hyouziKirikae(); };

    equipment.uiSclorll = &list(section, fill(kInset, kBelowHeading, kInset, 0), 1);
    // As wide as the list, which is as wide as the screen allows.
    const float width = equipment.uiSclorll->rectLayerRTF->size().x;
    equipment.objMode1P = cellTemplate<SoubiItemListSlotOne>({width, kRowHeight}, layRow);
    equipment.objMode2P = cellTemplate<SoubiItemListSlotOne>({(width - kTileGap) / 2, kTileHeight}, layTile);
    return equipment;
}

// The pitch is 100 until the grid is wider than 7 * 100 + 92 = 792; beyond that it grows so that
// the eighth cell ends at the right edge. Slot 10 comes to row 1, column 2.
SkillCell* buildSkillCell(Node& grid, int slot) {
    // The columns spread over a grid that is wider than they need.
    const float pitch =
        std::max(SkillGrid::icow, (grid.size().x - kSkillCell) / static_cast<float>(SkillGrid::xTimes - 1));
    const int row = slot / SkillGrid::xTimes;
    const float x = pitch * static_cast<float>(slot % SkillGrid::xTimes);
    const float y = SkillGrid::icoh * static_cast<float>(row);
    ButtonW& made =
        button(grid, "Skill" + engine::toText(slot), topLeft(x, y, kSkillCell, kSkillCell), Tone::Bare);
    auto& cell = made.node().add<SkillCell>();
    cell.face = &buildSkillSlotFace(made.content(), slot);
    made.onClick = [&cell] { cell.BUTTON_Click(); };
    return &cell;
}

// The blue ring, which few have, is furthest from the buttons and so leaves no gap. The row stands far enough
// from the buttons for the languages that move it right.
void buildRingCounts(Node& title, SkillGrid& skills) {
    constexpr float kWidth = 112;
    constexpr float kStep = kWidth + 6;
    // The buttons reach to 192 from the right, so 208 leaves 16 beside them even after the largest
    // shift, of 80.
    constexpr float kFromButtons = 208 + SkillGrid::kRingRowMostRight;
    constexpr std::array kPictures{"icons/ring_broken", "icons/ring", "icons/ring_blue"};
    Node& row = area(title, "Rings", topRight(kFromButtons, 6, kStep * kPictures.size(), 50));
    for (std::size_t i = 0; i < kPictures.size(); ++i) {
        GlyphTextCvsW& count =
            counter(row, topRight(kStep * static_cast<float>(i), 0, kWidth, 50), kPictures[i]);
        fill(56, 2, 12, 2).applyTo(count.node());
        count.style.fontSize = 28;
        skills.skillRingTimesGTX[i] = &count;
    }
    skills.ringMatomeRTF = &row;
    // Taken before placeRings moves the row, as it is the point that the shifts start from.
    skills.ringRowHome = row.anchoredPosition();
}

SkillGrid& buildSkills(Node& section) {
    auto& skills = section.add<SkillGrid>();
    skills.SkillContentMatmeLayerRTF = &section;
    rule(section, acrossTop(-6, 0));
    Node& title = sectionHeading(section, mainText("スキル"), "SkillHelp", BUTTON_SkillQAndA);
    buildRingCounts(title, skills);
    ButtonW& expand = headingButton(title, "ExpandSkills");
    skills.expandArrow = &icon(expand.content(), center(0, 0, 26, 38), "ui/chevron").node();
    skills.expandArrow->setRotation(90);
    expand.onClick = [&skills] { skills.BUTTON_AllVisible(); };

    Node& view = area(section, "View", fill(0, kHeadingHeight, 0, 0));
    // Cuts off the rows that do not fit. Collapsed, the view is 212 - 68 = 144 high: 8 above the
    // grid, a row of 96 and 40 of the next.
    view.add<engine::Clip>();
    Node& grid = area(view, "Grid", fill(kInset, kBelowHeading - kHeadingHeight, kInset, 0));
    skills.buildCell = [&grid](int slot) { return buildSkillCell(grid, slot); };
    return skills;
}

} // namespace

void buildSlotLists(LayerUI_Status& status, float top) {
    Node& body = *status.windowRTF;
    // The top and bottom margins add up to 922 whatever `top` is, and the side margins to
    // -windowInSizeW, so the box starts with the very size that resizeArea returns it to when the
    // grid collapses.
    const Box equipmentBox = fill(kAreaMargin, top, kAreaMargin, SkillGrid::SoubiItemMatomeButtomH - top);
    // Held at its top, as the skill area is at its bottom, so that both change size at the edge
    // where they meet.
    Node& equipment = area(body, "Equipment", equipmentBox.pivotAt(anchor::kTop));
    status.soubiItemList = &buildEquipment(equipment);

    const Box skillBox = acrossBottom(kFoot, SkillGrid::SkillMatomeH, kAreaMargin);
    status.soubiSkillList = &buildSkills(area(body, "Skills", skillBox.pivotAt(anchor::kBottom)));
    status.soubiSkillList->SoubiContentMatmeLayerRTF = &equipment;
    status.soubiSkillList->SoubiContentUIScroll = status.soubiItemList->uiSclorll;
}
