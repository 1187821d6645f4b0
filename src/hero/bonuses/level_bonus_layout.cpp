/*
 * Builds the window of level bonuses: a strip for the best level above a scrolling sheet, with a
 * row for each threshold and one more at the end. buildRow creates the widgets and hands their
 * pointers to the row component. The texts and most colours are left to ReOpen, which needs those
 * pointers and runs whenever the window opens.
 */
#include "engine/ui/scroll_view.h"
#include "hero/bonuses/level_bonus_texts.h"
#include "hero/bonuses/level_bonus_window.h"
#include "hero/bonuses/level_thresholds.h"
#include "hero/tall_window_layout.h"
#include "shell/widgets/kit.h"

namespace {

using namespace kit;

constexpr float kRowHeight = 122;
constexpr float kRowGap = 8;
constexpr float kLevelWidth = 136;
constexpr float kTextBesideIcon = 475;
constexpr int kFirstPotions = 5; // its potion stands a little larger than the others

LayerUI_MaxLVBunus_Row& buildRow(Node& parent, const Box& box, int threshold) {
    strip(parent, box);
    Image& ground = sliced(parent, box, "status/bonus_row");
    Node& root = ground.node();
    auto& row = root.add<LayerUI_MaxLVBunus_Row>(threshold);
    row.backImage = &ground;
    row.backImage2 = &sliced(root, left(8, kLevelWidth - 8, kRowHeight - 16), "ui/round");
    row.lvGTX = &label(row.backImage2->node(), fill(8), kCaption.sized(38).unwrapped());

    // Without a picture row.icon stays null. The text then takes the full width, and ReOpen leaves
    // out the icon's colour. The closing row has no picture either.
    const std::string_view picture = MaxLVBunusMana::pictureOf(threshold);
    if (!picture.empty()) {
        // A light behind the icon, against which the dark shape of a bonus still to come stands out.
        glow(root, right(0, 124, 124), kLilac.withAlpha(0.6f));
        row.icon = &icon(root, right(16, 88, 88), picture);
        if (threshold == kFirstPotions) row.icon->node().setScale(1.1f);
    }
    // The text starts after the level's column, and beside an icon it is held to 475 so that it
    // stays clear of it.
    const float textLeft = kLevelWidth + kGap;
    row.textGTX =
        &label(root, row.icon ? left(textLeft, kTextBesideIcon, kRowHeight - 12) : fill(textLeft, 6, kGap, 6),
               kBody);
    return row;
}

} // namespace

LayerUI_MaxLVBunus& buildLevelBonusWindow(Node& layer) {
    const Window frame = tallWindow(layer, "LevelBonuses", mainText("LV突破ボーナス"), 0.8f);
    auto& bonuses = frame.attach<LayerUI_MaxLVBunus>();
    frame.close.onClick = [&bonuses] { bonuses.BUTTON_close(); };
    bonuses.titleIcoImage = &frame.titleIcon("status/level_bonus");
    bonuses.currentBestLVGTX =
        &label(strip(frame.content, acrossTop(0, 64)).node(), fill(kGap, 4, kGap, 4), kHeading.centered());

    // One row more than the thresholds, for kToCome. The 28 thresholds make 29 rows, so the sheet
    // is 29 * (122 + 8) - 8 = 3762 high; no gap follows the last row.
    const auto rowCount = static_cast<float>(MaxLVBunusMana::LvList.size() + 1);
    Node& sheet =
        scrollArea(frame.content, fill(0, 80, 0, 0), rowCount * (kRowHeight + kRowGap) - kRowGap).content();
    Stack rows{.gap = kRowGap};
    for (const int threshold : MaxLVBunusMana::LvList)
        bonuses.rowList.push_back(&buildRow(sheet, rows.next(kRowHeight), threshold));
    bonuses.rowList.push_back(&buildRow(sheet, rows.next(kRowHeight), LayerUI_MaxLVBunus_Row::kToCome));
    return bonuses;
}
