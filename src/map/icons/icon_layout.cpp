/*
 * Builds the node tree for the route's icons. buildIconMaker lays down two sibling layers and
 * gives the maker a template whose builder makes one icon at a time. Each icon is split between
 * the layers: its clearing goes into one, and its shade, lines, tile and texts into the other. The
 * pointers set on MapSelectIcoButtonOne tie the parts together again.
 */
#include "engine/render/sprite_mask.h"
#include "map/icons/clearing.h"
#include "map/icons/icon_maker.h"
#include "map/icons/icon_trim.h"
#include "map/icons/node_icon.h"
#include "shell/widgets/kit.h"

using namespace kit;

namespace {

// An icon is shown at about half this size.
constexpr float kTile = 252;
constexpr float kLineWidth = 12;
// The size at scale 1. MapSelectIcoMaskOne scales the node, so at a scale of 7 the clearing spans
// 896 units.
constexpr float kClearing = 128;
constexpr Color kPictureShadow = engine::kBlack.withAlpha(0.3f);

MapSelectIcoButtonOne_Line& buildLine(Node& parent) {
    // The line starts with no length and has its pivot at the left end, so it stretches away from
    // the centre of its own node.
    Image& line = sliced(parent, center(0, 0, 0, kLineWidth).pivotAt(anchor::kLeft), "map/line");
    return line.node().add<MapSelectIcoButtonOne_Line>(line);
}

// A part of the clearing: something to see, and a shape that keeps the fog away.
Image& clearingPart(Node& root, std::string_view picture, std::string_view shape) {
    Image& part = icon(root, fill(), picture);
    auto& mask = part.node().add<engine::SpriteMask>(engine::sprite(shape));
    // With both ends of the range on one order, the shape cuts what is drawn at that order and
    // leaves icons and map alone.
    mask.lowestOrder = mask.highestOrder = MapSelectIcoMaskOne::kFogOrder;
    return part;
}

MapSelectIcoMaskOne& buildClearing(Node& layer, MapSelectIcoButtonOne& owner) {
    Node& root = area(layer, "Clearing", center(0, 0, kClearing, kClearing));
    Image& light = clearingPart(root, "map/clearing", "map/clearing_hole");
    Image& rays = clearingPart(root, "map/clearing_rays", "map/clearing_hole_swirl");
    return root.add<MapSelectIcoMaskOne>(owner, light, rays);
}

void buildTile(Node& root, MapSelectIcoButtonOne& made) {
    Node& tile = area(root, "Tile", fill());
    made.mapWaku1RTF = &tile;
    icon(tile, fill(-10), "map/tile");
    Image& frame = icon(tile, fill(-10), "map/tile_frame");
    made.mapWaku3 = &frame.node().add<MapSelectIcoButtonOne_Huti>(frame);

    // The shadow is made before the picture so that it lies behind it, and sits 6 units lower at
    // the same size. Whoever sets the picture has to set it on both images.
    made.icoBackImage = &icon(tile, top(28, 154, 154));
    made.icoBackImage->color = kPictureShadow;
    made.icoImage = &icon(tile, top(22, 154, 154));
    made.mapNameText = &label(tile, acrossBottom(16, 66, 26), kCaption.sized(52).unwrapped());
}

MapSelectIcoButtonOne& buildIcon(Node& parent, Node& clearings) {
    Node& root = area(parent, "Node", center(0, 0, kTile, kTile));
    root.setActive(false);
    root.add<engine::Graphic>();
    auto& made = root.add<MapSelectIcoButtonOne>();
    // The clearing keeps a reference to the icon, so the icon component has to exist first. It
    // hangs in the other layer, not under root, so switching root off does not switch it off.
    made.mapMask = &buildClearing(clearings, made);
    made.shadowImage = &sliced(root, fill(-34, -20, -34, -48), "ui/shade", engine::kWhite.withAlpha(0.22f));
    made.lineTemplate = {&root.addChild("Lines"), buildLine};
    buildTile(root, made);
    made.mapOptionText =
        &label(root, bottom(-158, kTile, 150).pivotAt(anchor::kTop), kCaption.sized(32).atTop().unwrapped());
    made.mapOptionText->style.lineSpacing = -16;
    return made;
}

} // namespace

MapRootSystemIcoButtonMana& buildIconMaker(Node& mapLayer) {
    Node& route = mapLayer.addChild("Route");
    // The tilt is set on the common parent, which keeps each clearing aligned with its icon.
    route.setRotation(MapSelectIcoButtonOne::kRouteTilt);
    // Added before the icons, so that a wide clearing lies beneath neighbouring icons too and not
    // just its own.
    Node& clearings = route.addChild("Clearings");
    Node& icons = route.addChild("Icons");
    auto& maker = icons.add<MapRootSystemIcoButtonMana>();
    // The template keeps this builder after the function returns. It refers to the Clearings node
    // itself, so that node has to live as long as icons are made.
    const auto build = [&clearings](Node& parent) -> MapSelectIcoButtonOne& {
        return buildIcon(parent, clearings);
    };
    maker.mapIcoP = {&icons, build};
    return maker;
}
