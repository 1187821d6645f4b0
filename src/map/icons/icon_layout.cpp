#include "engine/ui/group.h"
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
constexpr float kClearing = 128;
constexpr Color kShapeInFog = Color::rgb(0x7A73B4);

MapSelectIcoButtonOne_Line& buildLine(Node& parent) {
    Image& line = sliced(parent, center(0, 0, 0, kLineWidth).pivotAt(anchor::kLeft), "map/line");
    return line.node().add<MapSelectIcoButtonOne_Line>(line);
}

MapSelectIcoMaskOne& buildClearing(Node& layer, MapSelectIcoButtonOne& owner) {
    Node& root = area(layer, "Clearing", center(0, 0, kClearing, kClearing));
    Image& light = icon(root, fill(), "map/clearing");
    Image& rays = icon(root, fill(), "map/clearing_rays");
    return root.add<MapSelectIcoMaskOne>(owner, light, rays);
}

void buildTile(Node& root, MapSelectIcoButtonOne& made) {
    Node& tile = area(root, "Tile", fill());
    made.mapWaku1RTF = &tile;
    icon(tile, fill(-10), "map/tile");
    Image& frame = icon(tile, fill(-10), "map/tile_frame");
    made.mapWaku3 = &frame.node().add<MapSelectIcoButtonOne_Huti>(frame);

    const Box picture = top(22, 154, 154);
    made.icoBackImage = &icon(tile, picture);
    made.icoBackImage->color = kShapeInFog;
    made.icoImage = &icon(tile, picture);

    Node& fog = area(tile, "Fog", fill());
    made.fog = &fog.add<engine::Group>();
    icon(fog, fill(-55), "map/tile_fog");
    made.mapNameText = &label(tile, acrossBottom(16, 66, 26), kCaption.sized(52).unwrapped());
}

MapSelectIcoButtonOne& buildIcon(Node& parent, Node& clearings) {
    Node& root = area(parent, "Node", center(0, 0, kTile, kTile));
    root.setActive(false);
    root.add<engine::Graphic>();
    auto& made = root.add<MapSelectIcoButtonOne>();
    made.mapMask = &buildClearing(clearings, made);
    made.shadowImage = &sliced(root, fill(-34, -20, -34, -48), "ui/shade", engine::kWhite.withAlpha(0.22f));
    made.lineTemplate = {&root.addChild("Lines"), buildLine};
    buildTile(root, made);
    made.mapOptionText =
        &label(root, bottom(-158, 300, 150).pivotAt(anchor::kTop), kCaption.sized(34).atTop().unwrapped());
    made.mapOptionText->style.lineSpacing = -16;
    return made;
}

} // namespace

MapRootSystemIcoButtonMana& buildIconMaker(Node& mapLayer) {
    Node& clearings = mapLayer.addChild("Clearings");
    Node& icons = mapLayer.addChild("Icons");
    auto& maker = icons.add<MapRootSystemIcoButtonMana>();
    maker.mapIcoP = {&icons, [&clearings](Node & parent) -> auto& {return buildIcon(parent, clearings);
}
}
;
return maker;
}
