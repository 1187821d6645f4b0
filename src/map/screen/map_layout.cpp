/*
 * Builds the node tree of the map screen and hands its parts to the components that work on them.
 * There are three canvases: the field with landscape and icons, the menus with the filter and the
 * covers, and the windows. The order of the steps matters, since the icons and the landscape need
 * the scroll layer, the icon maker needs the icon layer, and the covers are added after the menus
 * they hide.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/group.h"
#include "engine/ui/landmark.h"
#include "map/game_over/game_over.h"
#include "map/icons/clearing.h"
#include "map/icons/icon_maker.h"
#include "map/icons/icon_manager.h"
#include "map/route/route_map.h"
#include "map/screen/entry_events.h"
#include "map/screen/map_screen.h"
#include "map/screen/menus.h"
#include "map/screen/scrolling.h"
#include "shell/widgets/kit.h"
#include "theme/canvas.h"
#include "theme/layers.h"

using namespace kit;

namespace {

// Canvas units for each map unit.
constexpr float kMapScale = 1.2f;
// Where the node in focus stands, from the middle of the screen: low, since the route leads upward.
constexpr Vec2 kBasePoint{0, -130};
constexpr Color kForestFloor = Color::rgb(0x1A2E46);
constexpr float kForestHeight = 440;

// Starts switched off, for the backdrop to enable when it has a still, and lets touches through to
// what lies below.
Image& hiddenCover(Node& parent, std::string_view name, Color color) {
    auto& image = area(parent, name, fill()).add<Image>();
    image.color = color;
    image.touchable = false;
    image.setEnabled(false);
    return image;
}

engine::Group& buildScenery(Node& field, XYScrollLayer& scroll) {
    Node& scenery = area(field, "Scenery", fill());
    sliced(scenery, fill(-8), "map/sky");
    // Its tops rise over the bar of the buttons.
    constexpr float kForestShown = 330;
    // The forest is 440 high and 330 of it shows, so its foot lies 110 below the top edge of the
    // button bar.
    const float forestFoot = kMapMenusFooterHeight + kForestShown - kForestHeight;
    // The plain floor ends 68 above the forest's foot (72 less the 4 it starts below the screen),
    // so no gap shows between them.
    sliced(scenery, acrossBottom(-4, forestFoot + 72, -4), "ui/fill", kForestFloor);
    sliced(scenery, acrossBottom(forestFoot, kForestHeight, -2), "map/forest").mode = Image::Mode::Tiled;

    // The fog, which moves with the map and lies over its icons. In world units, with a tile to spare on
    // every side. The clearings round the nodes in reach cut it away.
    Node& mist = scenery.addChild("Mist");
    // The inverse scale cancels the field's own, so one unit inside the mist is one world unit. At
    // a world scale of 0.5 the mist is scaled by 2, and a field 1000 wide needs fog 500 wide plus
    // two tiles.
    const float worldScale = field.worldScale().x;
    mist.setScale(1 / worldScale);
    const Vec2 size = field.size() * worldScale + Vec2(2 * XYScrollLayer::kTileSize);
    Image& fog = sliced(mist, center(0, 0, size.x, size.y), "map/fog");
    fog.mode = Image::Mode::Tiled;
    auto& fogCanvas = fog.node().add<engine::Canvas>(MapSelectIcoMaskOne::kFogOrder);
    fogCanvas.maskInteraction = engine::MaskInteraction::VisibleOutside;
    scroll.front11 = &fog.node();
    // The backdrop reads this group's alpha to tell when the landscape is opaque and the still
    // behind it need not be drawn.
    return scenery.add<engine::Group>();
}

// Three nested nodes keep the fixed base point and scale apart from the zoom and from the scrolled
// layer, so changing one leaves the others alone. With the zoom at 1, 100 units on the layer span
// 120 canvas units. The icon manager and the scroll layer share the innermost node.
MapSelectIcoButtonMana& buildIcons(Node& field, XYScrollLayer& scroll) {
    Node& base = field.addChild("Map");
    base.setPosition(kBasePoint);
    base.setScale(kMapScale);
    auto& icons = base.add<MapSelectIcoButtonMana>();
    icons.field = &field;
    icons.xyScrollLayer = &scroll;
    icons.mapBlockLayerCanvasScaleTF = &base.addChild("Zoom");
    icons.mapBlockLayerTF = scroll.scrollLayerTF = &icons.mapBlockLayerCanvasScaleTF->addChild("Layer");
    return icons;
}

void buildCovers(Node& canvas, MapSelectBackBattleStage& backdrop) {
    backdrop.battleWall2SR = &hiddenCover(canvas, "FrontStill", engine::kWhite);
    // Reaches 80 units past each edge of the canvas.
    backdrop.frontWhiteAnime = &sliced(canvas, fill(-80), "map/wipe");
    backdrop.frontWhiteAnime->setEnabled(false);
}

} // namespace

MapSelectSceneMana& buildMapScreen(Node& scene) {
    Node& root = addScreenRoot(scene, "map");
    auto& screen = root.add<MapSelectSceneMana>();
    auto& backdrop = root.add<MapSelectBackBattleStage>();

    Node& back = theme::canvas(root, "MapField", theme::order::kScreenSprites);
    // The still is a sibling of the field and not its child, so it stays visible while the wipe
    // has the field switched off.
    backdrop.battleWallSR = &hiddenCover(back, "Still", Color::grey(0.45f));
    Node& field = area(back, "Field", fill());
    field.add<engine::Graphic>();
    auto& scroll = field.add<XYScrollLayer>();
    backdrop.maskTF = &field;
    backdrop.scenery = &buildScenery(field, scroll);
    MapSelectIcoButtonMana& icons = buildIcons(field, scroll);
    auto& route = root.add<MapRootSystemMana>();
    route.mrsIcoButtonMana = &buildIconMaker(*icons.mapBlockLayerTF);

    Node& front = theme::canvas(root, "MapMenus", theme::order::kScreenUi);
    // Made before the menus so that it lies under them, and therefore handed over only afterwards.
    // Both images are clear until ReInit gives them their colours.
    const MapSelectUIFrontFilterMana filter{&sliced(front, fill(), "map/vignette", engine::kClear),
                                            &sliced(front, fill(), "map/vignette", engine::kClear)};
    MapSelectUIMana& menus = buildMapMenus(front);
    // This is the group that the wipe hides and EndIcoDrawAnime fades in again.
    backdrop.backBattleUICG = menus.prompt;
    menus._MapSelectUIFrontFilterMana = filter;
    menus.battleBackMaskCG = backdrop.scenery;
    buildCovers(front, backdrop);

    auto& events = root.add<MapSelectAllEventMana>();
    screen.mapSelectUIMana = events.mapSelectUIMana = &menus;
    screen.mapSelectAllEventMana = &events;
    // Set before the game over is built, which receives the screen.
    screen.windows = &theme::canvas(root, "MapWindows", theme::order::kScreenWindows);
    events.mapSelectGameOverMana = &buildGameOver(screen);

    root.add<InstInitManaInScene>().instInitList = {&route, &icons, &backdrop};
    // The locks, the icons, the wipe and the button's tween end independently, so each is asked.
    // The lambda holds references, which relies on these objects living as long as the landmark on
    // the same root.
    root.get<engine::Landmark>()->isReady = [&events, &icons, &backdrop, &menus] {
        return events.IsMSMC_OK() && !icons.isMapSelectIcoButtonAnimeing() &&
               !backdrop.isMapSelectBackMaskAnimeing() &&
               !engine::tween::isRunning(menus.ButtonW_LabelGTXW_StatButton->node());
    };
    return screen;
}
