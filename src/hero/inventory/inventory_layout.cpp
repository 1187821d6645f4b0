/*
 * Lays out the item list and the gold crystal's window, and stores the widgets in the fields that
 * their components write to when they open or refresh. No items are filled in here: the list gets
 * a cell template, and its open method does the rest. The crystal's layerUIItemList is not set by
 * its builder, so that link has to be made before the upgrade button is used.
 */
#include "engine/render/effects/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "hero/inventory/absorb_window.h"
#include "hero/inventory/item_list.h"
#include "hero/tall_window_layout.h"
#include "shell/widgets/kit.h"

using namespace kit;

namespace {

// Counted from the top, the picture takes 14 to 122, the experience 114 to 146 and the name 142 to
// 208. The name hangs from the bottom edge, so another height moves it against the other two.
constexpr float kEntryHeight = 216;
constexpr Color kRingColor{1, 0.84f, 0, 1};
constexpr Color kGlowColor{1, 0.74f, 0, 1};

void layEntry(ItemListSlotOne& entry, Node& face) {
    glow(face, top(2, 150, 134), kSky.withAlpha(0.16f));
    entry.icoImage = &icon(face, top(14, 108, 108));
    entry.nameText = &label(face, acrossBottom(8, 66, 7), kBody.sized(28).centered());
    entry.nameText->style.lineSpacing = -10;
    entry.kyusyuExpGTX = &label(face, acrossTop(114, 32, 10), kCaption.sized(25).colored(kSky).unwrapped());
    entry.starIcoImage = &icon(face, topLeft(8, 8, 44, 44));
    entry.soubiMarkText = &label(face, topRight(8, 6, 40, 50), kCaption.sized(38).colored(engine::kWhite));
    // The star above ends at 8 + 44 = 52, so the two signs do not touch when a unit has both.
    entry.shopMark = &icon(face, topLeft(10, 56, 40, 40), "icons/shop").node();
    // The tint and the tick are children of the rim, so showUpdate switches all three through this
    // one node.
    entry.markIco = &sliced(face, fill(), "ui/cell_rim", kGreen).node();
    sliced(*entry.markIco, fill(5), "ui/round", kGreen.withAlpha(0.16f));
    // Below the corner mark, so that a new item keeps its "!" while it is ticked.
    icon(*entry.markIco, topRight(4, 60, 60, 54), "ui/check");
}

// Light spreads from the crystal in rings, and motes rise round it.
void addCrystalLight(Node& parent, int order) {
    // Shared by both effects and measured in shares of a particle's life: a ring that lives 2
    // seconds is brightest after 0.6.
    const engine::ColorOverLife fadeInAndOut{{0, engine::kWhite.withAlpha(0)},
                                             {0.3f, engine::kWhite.withAlpha(0.7f)},
                                             {1, engine::kWhite.withAlpha(0)}};
    // A ring starts every 1.3 seconds and lives 2, so a new one sets out before the last has
    // faded. It grows from 150 to 300.
    const engine::ParticleStyle rings{.sprite = engine::sprite("status/ring"),
                                      .material = engine::kAdditive,
                                      .duration = 1.3f,
                                      .looping = true,
                                      .burst = 1,
                                      .lifetime = 2,
                                      .size = 300,
                                      .startColor = kRingColor,
                                      .colorOverLife = fadeInAndOut,
                                      .sizeOverLife = {{0, 0.5f}, {1, 1}}};
    // At 9 a second and 0.9 to 1.5 seconds of life, some 8 to 13 motes are in the air at a time.
    const engine::ParticleStyle motes{.sprite = engine::sprite("status/glint"),
                                      .material = engine::kAdditive,
                                      .duration = 1,
                                      .looping = true,
                                      .rate = 9,
                                      .extent = {150, 90},
                                      .lifetime = {0.9f, 1.5f},
                                      .speed = {15, 35},
                                      .direction = 90,
                                      .size = {20, 46},
                                      .startColor = kGlowColor,
                                      .colorOverLife = fadeInAndOut};
    for (const engine::ParticleStyle& style : {rings, motes})
        parent.addChild("Light").add<engine::ParticleSystem>(style, order).playOnEnable = true;
}

} // namespace

LayerUI_HaveItemList& buildItemList(Node& layer) {
    const Window frame = tallWindow(layer, "ItemList", mainText("アイテム"));
    auto& items = frame.attach<LayerUI_HaveItemList>();
    frame.close.onClick = [&items] { items.BUTTON_close(); };
    items.haveItemTimesGTX = &label(frame.body, topLeft(kMargin, 36, 220, 48), kNote);

    // Comes before the cell template, whose width is worked out from the list's size.
    items.uiSclorll = &list(frame.content, fill(), LayerUI_HaveItemList::kColumns);
    // The columns share the list's width, which is as wide as the screen allows.
    const float columns = LayerUI_HaveItemList::kColumns;
    // Four columns have three gaps of 8 between them: a list 1000 wide gives (1000 - 24) / 4 = 244
    // for a cell.
    const float width =
        (items.uiSclorll->rectLayerRTF->size().x - (columns - 1) * LayerUI_HaveItemList::kRowGap) / columns;
    items.objMode1P =
        cellTemplate<ItemListSlotOne>({width, kEntryHeight}, [&items](ItemListSlotOne& entry, Image& face) {
            entry.layerUIItemList = &items;
            layEntry(entry, face.node());
        });

    Node& foot = *(items.absorbFooter = &area(frame.content, "Footer", acrossBottom(0, kFooterRoom)));
    // The strip is 12 less tall than the button and starts 6 up, so both share a middle line. The
    // 324 kept free on the right hold the button's 300 and a space of 24.
    Node& sum = strip(foot, acrossBottom(6, kButtonHeight - 12).inset(0, 0, 324, 0)).node();
    items.kyusyuExpSumGTX = &label(sum, fill(kGap, 4, kGap, 4), kBody.sized(34).centered().unwrapped());
    button(foot, "Absorb", bottomRight(0, 0, 300, kButtonHeight), Tone::Gold, buttonText("決定")).onClick =
        [&items] { items.BUTTON_Kyusyu(); };
    return items;
}

LayerUI_ItemKyusyu& buildAbsorbWindow(Node& layer) {
    const Window frame = window(layer, "GoldCrystal", {720, 860});
    auto& crystal = frame.attach<LayerUI_ItemKyusyu>();
    frame.close.onClick = [&crystal] { crystal.BUTTON_close(); };
    crystal.titleText = &frame.title;

    Stack rows;
    Node& shrine = panel(frame.content, rows.next(320)).node();
    icon(shrine, center(0, 0, 310, 310), "status/rays").color = kGlowColor.withAlpha(0.4f);
    glow(shrine, center(0, 0, 300, 300), kGlowColor.withAlpha(0.45f));
    icon(shrine, center(0, 0, 190, 190), "icons/gold_crystal");
    // One above the layer's canvas, so that the particles are drawn over the panel rather than
    // behind it.
    addCrystalLight(shrine, layer.get<engine::Canvas>()->order + 1);

    crystal.numText = &label(frame.content, rows.next(140), kBody.sized(32).centered());
    const Gauge experience = gauge(frame.content, rows.next(56), kYellow);
    crystal.BerScaleXImage = &experience.fill;
    crystal.expText = &experience.text;
    button(frame.content, "Upgrade", footer(), Tone::Gold, buttonText("アップグレード")).onClick =
        [&crystal] { crystal.BUTTON_Kyusyu(); };
    return crystal;
}
