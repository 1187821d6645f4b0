/*
 * Builds the widget trees of the stage's and the arena's result windows and hands the widgets to
 * the components that fill them. Both windows start from crestedWindow and finish with
 * addNextButton, which ties the button to the window's own press handler. No reward or figure is
 * written here; the components do that later through the pointers set here. Within a parent, the
 * order of adding is also the depth, a later child lying over an earlier one.
 */
#include "battle/results/arena_result.h"
#include "battle/results/clear_summary.h"
#include "battle/results/clear_window.h"
#include "battle/results/reward_cell.h"
#include "battle/results/slime_heap.h"
#include "engine/ui/clip.h"
#include "shell/widgets/hero_part.h"
#include "shell/widgets/kit.h"
#include "theme/layers.h"
#include "theme/sunburst.h"

using namespace kit;
using theme::sunburst;

namespace {

constexpr float kWindowWidth = 820;
constexpr float kSummaryHeight = 324;
constexpr float kPictureWidth = 330;
// Five columns of these take 5 x 132 = 660 of the window's 820.
const Vec2 kCellSize{132, 125};

constexpr Text kFigures = kBody.colored(kLilac).unwrapped();

// A window under a crest, in a wheel of light.
Window crestedWindow(Node& layer, std::string_view name, float height) {
    const Window frame = window(layer, name, {kWindowWidth, height}, {}, {.close = false});
    // The light is added to a finished frame, so it has to be moved to index 0 to lie behind the
    // body's other children.
    sunburst(frame.body, top(-380, 720, 720), kGold.withAlpha(0.4f)).node().setSiblingIndex(0);
    icon(frame.body, top(-146, 440, 172), "battle/result_crest");
    frame.title.style.fontSize = 48;
    acrossTop(26, kHeaderHeight - 34, 150).applyTo(frame.title.node());
    // The crest's height counts when the window is centred.
    frame.body.setAnchoredPosition({0, -40});
    return frame;
}

void addNextButton(ResultWindow& logic, Node& content) {
    logic.nextButtonW = &button(content, "Next", bottom(0, 520, 100), Tone::Gold);
    // The handler keeps a reference to the window, which must therefore live as long as its
    // button.
    logic.nextButtonW->onClick = [&logic] { logic.BUTTON_ClearWindowClose(); };
}

// An icon and, on a strip, a large number.
GlyphTextCvsW& figure(Node& parent, const Box& box, std::string_view picture, Color color) {
    Node& row = strip(parent, box).node();
    icon(row, left(16, 56, 56), picture);
    // The left inset of 80 clears the icon, which ends at 16 + 56 = 72.
    return label(row, fill(80, 2, 22, 2), kValue.sized(44).colored(color));
}

void layHeroPicture(StageClearUI_InfoMatme& summary, Node& page) {
    Node& picture = area(page, "Picture", left(0, kPictureWidth, kSummaryHeight));
    Node& sky = sliced(picture, fill(), "battle/result_sky").node();
    Node& light = area(sky, "Light", fill(10));
    // Cuts the wheel of light, 520 across, to an area ten units inside the sky's edges, 310 by
    // 304.
    light.add<engine::Clip>();
    sunburst(light, center(0, -60, 520, 520), Color::rgb(0xFFE9C0).withAlpha(0.45f));
    sliced(picture, fill(), "battle/result_hill");
    sliced(picture, fill(), "ui/cell_rim", Color::rgb(0xC99A4B));

    // The stand has no size: it is only the point from which the hero is enlarged 3.6 times.
    Node& stand = area(picture, "Stand", center(-52, -104, 0, 0));
    stand.setScale(3.6f);
    const HeroPicture hero = buildHeroPicture(stand, theme::order::kScreenWindows + 1);
    summary.heroParts = {&hero.karada, &hero.atama, &hero.manto};
}

void layFirstPage(StageClearUI_InfoMatme& summary, Node& page) {
    layHeroPicture(summary, page);
    Node& column = area(page, "Figures", fill(kPictureWidth + kGap, 0, 0, 0));
    // The three rows fill the page exactly: 124 + 88 + 88 and two gaps of 12 make the 324 of
    // kSummaryHeight. A change to one has to be made up by another or by the height.
    Stack rows{.gap = 12};
    Node& health = strip(column, rows.next(124)).node();
    icon(health, topLeft(16, 12, 56, 56), "icons/hp");
    summary.currentHPHPMText =
        &label(health, acrossTop(2, 76).inset(80, 0, 22, 0), kValue.sized(40).colored(kGreen));
    summary.hpGaugeTF = &bar(health, acrossBottom(12, 34, 16)).node();
    summary.coinText = &figure(column, rows.next(88), "icons/coin", kYellow);
    summary.timeText = &figure(column, rows.next(88), "battle/result_clock", kCream);
}

StageClearUI_InfoMatme& buildSummary(const Window& frame) {
    Node& root = area(frame.content, "Summary", acrossTop(0, kSummaryHeight));
    auto& summary = root.add<StageClearUI_InfoMatme>();
    // Both pages cover the same area, so they are meant to be seen one at a time. The first takes
    // the picture and the large figures, the second the detailed text.
    summary.pages = {&area(root, "Page1", fill()), &panel(root, fill()).node()};
    layFirstPage(summary, *summary.pages[0]);
    summary.syousaiGTX = &label(*summary.pages[1], fill(36, 12, 24, 12), kFigures.sized(34));

    // Sits on the frame's body and in neither page, so it stays within reach whichever page is
    // shown.
    ButtonW& turn =
        iconButton(frame.body, "Page", topRight(36, 20, 96, 74), "battle/result_figures", Tone::Blue);
    turn.onClick = [&summary] { summary.BUTTON_ResultInfoChange(); };
    return summary;
}

// The mask with the box is added before the item's face, so the contents appear in front of the
// box. The clip is on the mask alone; shrinking it cuts the box and leaves the contents whole.
void layRewardCell(GetItemSlotOne& cell, Image& face) {
    Node& root = face.node();
    cell.buttonImage = &face;
    // The bottom pivot holds the lower edge still while burstOpen takes the height from 125 to 0;
    // a centred one would close from both sides.
    cell.maskRect = &area(root, "Mask", bottom(0, kCellSize.x, kCellSize.y).pivotAt(anchor::kBottom));
    cell.maskRect->add<engine::Clip>();
    cell.firstBonusBoxIco = &icon(*cell.maskRect, bottom(10, 108, 108));

    const ItemFace parts = itemFace(root);
    cell.ico = &parts.icon;
    fill(15).applyTo(parts.icon.node());
    cell.starIcoImage = &parts.star;
    cell.numText = &parts.text;
    parts.text.style.fontSize = 32;
    acrossBottom(4, 50, 8).applyTo(parts.text.node());
}

} // namespace

StageClearUI& buildClearWindow(Node& layer) {
    const Window frame = crestedWindow(layer, "StageClear", StageClearUI::kFrameHeight);
    auto& result = frame.attach<StageClearUI>();
    result.infoMatme = &buildSummary(frame);
    result.infoMatme->titleText = &frame.title;
    // Window and summary point at each other: the cells report to the summary, and it can reach
    // the window through this pointer.
    result.infoMatme->stageClearUI = &result;

    // The 122 left at the foot hold the next button, 100 high, and 22 of space above it.
    Node& loot = panel(frame.content, fill(0, kSummaryHeight + kGap, 0, 122)).node();
    result.getItemList_uiSclorll =
        &shortList(loot, fill(20, 8, 0, 8), StageClearUI::kColumns, StageClearUI::kRowGap);
    result.cellTemplate = cellTemplate<GetItemSlotOne>(kCellSize, layRewardCell);
    // Title and heading lie on the scrolled layer and move with the rewards, while the note for an
    // empty list belongs to the panel and stays put.
    Node& sheet = *result.getItemList_uiSclorll->scrollLayerRTF;
    result.LabelGTXW_itemtitle = &label(sheet, acrossTop(0, StageClearUI::kTitleHeight, 4), kHeading);
    result.getItemList_FirstBonusLabelTest =
        &label(sheet, acrossTop(0, StageClearUI::kHeadingHeight, 4).pivotAt(anchor::kTop),
               kBody.sized(28).colored(kSky).unwrapped());
    result.notItemText = &label(loot, fill(24, 56, 24, 24), kNote.sized(30).centered());

    addNextButton(result, frame.content);
    return result;
}

SlimeTougizyouTypeClearUI& buildArenaResult(Node& layer) {
    const Window frame = crestedWindow(layer, "ArenaResult", 1270);
    auto& result = frame.attach<SlimeTougizyouTypeClearUI>();
    result.LabelGTXW_title = &frame.title;

    Node& ring = sliced(frame.content, acrossTop(0, 790), "battle/result_arena").node();
    // A node without size, 100 above the ring's foot, from which the slimes are placed.
    result.heap = &area(ring, "Heap", bottom(100, 0, 0)).add<SlimeHeap>();
    result.LabelGTXW_kiroku = &label(ring, acrossTop(18, 54, 210), kTitle.sized(36).outlined());
    result.enedeadtimesText = &label(ring, acrossTop(56, 150, 24), kCaption.sized(108).unwrapped());
    result.LabelGTXW_newkiroku = &badge(ring, top(204, 340, 62), kYellow);
    result.LabelGTXW_newkiroku->style.fontSize = 36;
    // The label's parent is taken, so that the words and what lies behind them can be handled as
    // one.
    result.newRecord = result.LabelGTXW_newkiroku->node().parent();
    result.timeText = &counter(ring, topRight(18, 18, 184, 54), "battle/result_clock");
    // Added last, so that the rim covers the edges of all that stands in the ring.
    sliced(ring, fill(), "ui/cell_rim", Color::rgb(0xC99A4B));

    // Begins 16 below the ring, which ends at 790, and reaches down to 806 + 174 = 980.
    Node& figures = panel(frame.content, acrossTop(806, 174)).node();
    result.setumeiText = &label(figures, fill(36, 10, 24, 10), kFigures.sized(32));
    addNextButton(result, frame.content);
    return result;
}
