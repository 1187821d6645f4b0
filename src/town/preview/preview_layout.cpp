/*
 * Builds the stage preview and the two windows reached from it, and ties their widgets to the
 * window classes. buildStagePreview() stacks the preview's rows from the top, lays the fog over
 * what is below the stage's card, then builds the other two windows on the same layer. Rows of
 * cells receive a build function instead of finished cells; those functions keep references to
 * their parent nodes, which must outlive them. The buttons hold no logic here and forward to
 * BUTTON_ methods.
 */
#include "debug/switches.h"
#include "shell/widgets/kit.h"
#include "shell/windows/pop_windows.h"
#include "town/preview/box_points_window.h"
#include "town/preview/fog_panel.h"
#include "town/preview/obtainable_items.h"
#include "town/preview/stage_preview.h"

namespace {

using namespace kit;

// The rows' steps are fixed; a cell fills its step but for a narrow gap.
constexpr float kCellGap = 8;
constexpr float kRewardStep = 110;
constexpr float kObtainableBoxStep = 135;
constexpr float kChoiceStep = 160;
constexpr float kChanceHeight = 40;

float cellWidth(float step) {
    return step - kCellGap;
}

// A square as wide as the cell, plus the line for the chance: a step of 110 gives a cell of 102 by
// 142.
float cellHeight(float step) {
    return cellWidth(step) + kChanceHeight;
}

// Puts the visible parts on `face` and the cell's component on `root`; the two differ when the
// cell is a button. roomForRarity lifts the chance's line to leave space beneath it: with 64 it
// sits 70 above the bottom instead of 6.
MapKakuninItemSlot& dressBoxCell(Node& root, Node& face, float width, float roomForRarity) {
    const float picture = width - 26;
    auto& cell = root.add<MapKakuninItemSlot>();
    cell.backImage = &sliced(face, fill(), "ui/cell");
    // Both pictures get the same square, one with an outline, so a change of size or place has to
    // reach both.
    cell.icoImage_itemKakuteiWaku = &icon(face, top(12, picture, picture));
    cell.icoImage_itemKakuteiWaku->material = {.outlineColor = kYellow, .outlineWidth = 5};
    cell.icoImage = &icon(face, top(12, picture, picture));
    cell.starIcoImage = &icon(face, topLeft(4, 4, 40, 40));
    cell.kakurituText = &label(face, acrossBottom(6 + roomForRarity, kChanceHeight, 6), kCaption.unwrapped());
    return cell;
}

MapKakuninItemSlot* rewardCell(Node& row) {
    Node& root = area(row, "Box", left(0, cellWidth(kRewardStep), cellHeight(kRewardStep)));
    MapKakuninItemSlot& cell = dressBoxCell(root, root, cellWidth(kRewardStep), 0);
    cell.checkImage = &icon(root, topRight(4, 4, 44, 44), "ui/check");
    return &cell;
}

constexpr float kRarityHeight = 64;

// Tells a row how to make cells with a line for the rarity. The build function is stored and
// outlives this call, so it copies `step` and `pressable` and refers to `row`, a node in the
// window.
void layRarityCells(ItemCellRow& cells, Node& row, float step, bool pressable) {
    cells.step = step;
    cells.build = [&row, step, pressable] {
        const Box box = left(0, cellWidth(step), cellHeight(step) + kRarityHeight);
        ButtonW* choice = pressable ? &button(row, "Choice", box, Tone::Bare) : nullptr;
        Node& root = choice ? choice->node() : area(row, "Rarity", box);
        Node& face = choice ? choice->content() : root;
        MapKakuninItemSlot& cell = dressBoxCell(root, face, cellWidth(step), kRarityHeight);
        cell.tboxText = &label(face, acrossBottom(6, kRarityHeight, 4), kNote.centered());
        // The cell's component sits on the button's own node, so the reference held by the
        // callback lasts as long as the button.
        if (choice) choice->onClick = [&cell] { cell.BUTTON_Takarabako(); };
        return &cell;
    };
}

void layStage(MapKakuninWindow& preview, Node& card) {
    Node& tile = area(card, "Stage", left(20, 210, 210));
    glow(tile, fill(-50));
    socket(tile, fill());
    preview.icoBackImage = &icon(tile, fill(18));
    preview.icoImage = &icon(tile, fill(18));
    // The tile ends at 20 + 210 = 230, so the inset of 256 leaves 26 between it and the text.
    preview.setumeiText = &label(card, fill(256, 16, 16, 16), kBody.sized(36));
    // The description alone is held back by open(); the icon and the boxes are there from the
    // start.
    preview.animeEndShowObj1 = &preview.setumeiText->node();
}

void layFirstClear(MapKakuninWindow& preview, Node& line) {
    Node& icons = area(line, "Bonuses", fill(24, 0, 24, 0));
    // Pictures 54 wide in steps of 55 leave a gap of 1.
    preview.firstClearBunusSlotList.step = 55;
    preview.firstClearBunusSlotList.build = [&icons] {
        Image& picture = icon(icons, left(0, 54, 54), "icons/box_first_clear");
        auto& cell = picture.node().add<MapKakuninItemSlot>();
        cell.icoImage = &picture;
        return &cell;
    };
}

void layRewards(MapKakuninWindow& preview, Node& row) {
    preview.slotList.step = kRewardStep;
    preview.slotList.build = [&row] { return rewardCell(row); };
    ButtonW& items = button(row, "Obtainable", right(0, 228, 124), Tone::Blue, buttonText("出現アイテム"));
    items.buttonTextGTX->style.wrap = true;
    items.buttonTextGTX->style.fontSize = 30;
    items.onClick = [&preview] { preview.BUTTON_ItemKakunin(); };
}

// It covers all but the stage's card, so the player can see what the price would buy.
MapKakunin_Kiri& buildFog(MapKakuninWindow& preview, Node& content, float below) {
    // Reaches 12 past the content on three sides, while `below` sets where its top edge begins.
    Image& veil = sliced(content, fill(-12, below, -12, -12), "map/preview_fog");
    // Takes the touches that would otherwise go to the rows and the start button beneath.
    veil.touchable = true;
    Node& root = veil.node();
    root.setName("Fog");
    // Starts off; MapKakuninWindow::fill() settles for each stage whether the fog is on.
    root.setActive(false);
    auto& fog = root.add<MapKakunin_Kiri>();
    fog.mapKakuninWindow = &preview;
    icon(root, top(36, 96, 96), "ui/lock");

    // Clear of the start button underneath, which a double tap must not reach.
    const Box offers = acrossBottom(122, 128, 56);
    // The veil's bottom edge is 12 below the content's, so 122 here is 110 there, just above the
    // start button, which is 108 high.
    fog.kaizyoCoinButtonW = &button(root, "ReleaseForCoins", offers.column(0, 2, 32), Tone::Gold);
    fog.kaizyoCoinButtonW->onClick = [&fog] { fog.BUTTON_Kaizyo_Coin(); };
    fog.ButtonW_LabelGTXW_kaizyoCrystal = &button(root, "ReleaseForCrystals", offers.column(1, 2, 32));
    fog.ButtonW_LabelGTXW_kaizyoCrystal->onClick = [&fog] { fog.BUTTON_Kaizyo_Crystal(); };
    return fog;
}

void addDeveloperButtons(MapKakuninWindow& preview, Node& body) {
    struct Entry {
        const char* name;
        const char* caption;
        void (MapKakuninWindow::*press)();
    };
    static constexpr Entry kEntries[] = {
        {"DebugBoxPoints", "Box points", &MapKakuninWindow::BUTTON_AddKakuteiItemBox},
        {"DebugPreviewSlime", "Slime arena", &MapKakuninWindow::BUTTON_Debug_Tougizyou_Slime},
        {"DebugPreviewDuel", "Duel arena", &MapKakuninWindow::BUTTON_Debug_Tougizyou_PVP},
    };
    int column = 0;
    for (const Entry& entry : kEntries) {
        // The buttons hang below the body, from 104 to 24 under its edge. The 3 has to follow the
        // number of entries, or the columns no longer fit the row.
        ButtonW& made = button(body, entry.name, acrossBottom(-104, 80).column(column++, 3), Tone::Violet);
        made.buttonTextGTX->setText(entry.caption);
        made.onClick = [&preview, press = entry.press] { (preview.*press)(); };
    }
}

MapKakuninItemKanouWindow& buildObtainableItems(Node& layer) {
    const Window frame = window(layer, "ObtainableItems", {820, 960}, mainText("出現アイテムタイトル"));
    auto& items = frame.attach<MapKakuninItemKanouWindow>();
    frame.close.onClick = [&items] { items.BUTTON_close(); };

    Stack rows;
    label(frame.content, rows.next(84), kNote.sized(28).centered(),
          mainText("ステージの種類によって獲得でき"));
    // The grid's steps are fixed, and make it 644 wide.
    Node& grid = area(area(frame.content, "Kinds", rows.next(380)), "Grid", topLeft(50, 56, 0, 0));
    // The first cell is centred on the grid's origin, so it reaches 43 times 1.148, about 49.4, to
    // the left of it. The origin's inset of 50 keeps that inside the row.
    grid.setScale(1.148f);
    // No step is set for this row, because fillGrid() positions each cell itself. The component
    // sits on the background's node with the icon inside, so the scale set there covers both.
    items.ItemSlotList.build = [&grid] {
        Image& back = sliced(grid, center(0, 0, 86, 86), "map/silhouette_ground");
        auto& cell = back.node().add<MapKakuninItemSlot>();
        cell.backImage = &back;
        cell.icoImage = &icon(back.node(), fill(8));
        return &cell;
    };

    heading(frame.content, rows.next(56), mainText("レア度"));
    Node& boxes = area(frame.content, "Boxes", rows.next(cellHeight(kObtainableBoxStep) + kRarityHeight));
    layRarityCells(items.TBoxSlotList, boxes, kObtainableBoxStep, false);
    return items;
}

ItemKakuteiBoxCostSkillWindow& buildBoxPoints(Node& layer) {
    const Window frame = window(layer, "BoxPoints", {820, 960}, {}, {.header = false});
    auto& points = frame.root.add<ItemKakuteiBoxCostSkillWindow>();
    frame.close.onClick = [&points] { points.BUTTON_close(); };

    Stack rows{.y = 56}; // below the cross
    Node& overview = panel(frame.content, rows.next(500)).node();
    points.LabelGTXW_setumei1 = &label(overview, fill(24), kBody.centered());
    heading(frame.content, rows.next(56), mainText("選択してください"));
    // The same cells as in the item window, but pressable: a press goes to the cell's
    // BUTTON_Takarabako().
    layRarityCells(points.TBoxSlotList,
                   area(frame.content, "Boxes", rows.next(cellHeight(kChoiceStep) + kRarityHeight)),
                   kChoiceStep, true);
    return points;
}

} // namespace

MapKakuninWindow& buildStagePreview(Node& layer) {
    const Window frame = window(layer, "StagePreview", {800, 980}, mainText("ステージ情報タイトル"));
    auto& preview = frame.attach<MapKakuninWindow>();
    frame.close.onClick = [&preview] { preview.BUTTON_close(); };

    Stack rows;
    layStage(preview, panel(frame.content, rows.next(310)).node());
    // Read before another row is taken, since each next() moves rows.y on. The fog then begins 8
    // above the row that follows the card.
    const float belowCard = rows.y - 8;
    layFirstClear(preview, strip(frame.content, rows.next(76)).node());
    heading(frame.content, rows.next(56), mainText("アイテム情報タイトル"));
    layRewards(preview, area(frame.content, "Rewards", rows.next(cellHeight(kRewardStep))));
    ButtonW& start = button(frame.content, "Start", bottom(0, 440, 108), Tone::Gold, buttonText("開始"));
    start.buttonTextGTX->style.fontSize = 42;
    start.onClick = [&preview] { preview.BUTTON_start(); };
    // Comes after the rows and the start button, so that it lies over them.
    preview.mapselectKiri = &buildFog(preview, frame.content, belowCard);
    // Read once, during building: a later change of the switch adds no buttons to this window.
    if (DebugCheckBox::inst->showDebugButtons) addDeveloperButtons(preview, frame.body);

    PopWindowMana::inst->mapKakuninWindow = &preview;
    // BUTTON_ItemKakunin() finds the item window through PopWindowMana, BUTTON_AddKakuteiItemBox()
    // finds the points window through the preview's own pointer. Both have to be set before either
    // button is pressed.
    PopWindowMana::inst->mapKakuninItemKanouWindow = &buildObtainableItems(layer);
    preview._ItemKakuteiBoxCostSkillWindow = &buildBoxPoints(layer);
    return preview;
}
