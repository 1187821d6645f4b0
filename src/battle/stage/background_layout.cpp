/*
 * Builds the nodes of one background from its rows in the shipped table. buildBackground creates
 * the map at the first matching row and passes the rows to addLayer, which hangs a layer under its
 * one variant or, if it is shared, under the map; buildLayer adds the picture or rays and the
 * scrolling. The map and its variants are created inactive, so they show only once something
 * switches them on.
 */
#include "battle/draw_order.h"
#include "battle/stage/background_table.h"
#include "battle/stage/backgrounds.h"
#include "battle/stage/scenery.h"
#include "battle/stage/stage_layout.h"

#include <cmath>

using engine::Node;
using engine::SpriteRenderer;
using Mode = BackgroundLayer::Mode;

namespace {

// Tiled layers reach this far to each side, which is past the end of the widest field.
constexpr float kReach = 2800;
// Rays stand this many of their widths apart.
constexpr float kRaySpacing = 1.5f;

SpriteRenderer& addPicture(Node& parent, const BackgroundLayer& layer, int order) {
    auto& picture = parent.addChild("Picture").add<SpriteRenderer>(engine::sprite(layer.sprite), order);
    picture.node().setScale(layer.scale);
    picture.color = layer.tint;
    return picture;
}

// An odd number of times, so that the middle tile lies where the row says.
void repeatAcross(SpriteRenderer& picture) {
    const engine::Vec2 tile = picture.sprite->size;
    // A mirrored layer has a negative scale, hence the absolute value. A tile 1000 wide at scale 1
    // needs ceil(2.8) = 3 to each side, 7 in all.
    const float eachSide = std::ceil(kReach / (tile.x * std::abs(picture.node().scale().x)));
    picture.mode = SpriteRenderer::Mode::Tiled;
    // This size is counted before the node's scale, so the tile's own width is used here.
    picture.size = {tile.x * (2 * eachSide + 1), tile.y};
}

void addRays(Node& parent, const BackgroundLayer& layer, int order) {
    auto& rays = parent.add<MapLiteRayAnime>();
    for (const float place : {-1.0f, 0.0f, 1.0f}) {
        SpriteRenderer& ray = addPicture(parent, layer, order);
        ray.material = engine::kAdditive;
        // A sprite 200 wide at scale 2 puts the outer rays at -600 and 600.
        ray.node().setPosition({place * kRaySpacing * ray.sprite->size.x * layer.scale.x, 0});
        rays.sunSp.push_back({.sr = &ray, .range = {0.14f, 0.04f}, .updSpeed = {2.2f, 1.3f}});
    }
}

Node& buildLayer(Node& parent, const BackgroundLayer& layer, int depth) {
    Node& root = parent.addChild("Layer");
    root.setPosition(layer.position);
    if (layer.parallax != 0) root.add<BackScroll>(layer.parallax * BackScroll::kWithTheCamera);

    // Front layers share one fixed order. The others rise by one with each row of this background,
    // so the order of the table is the order of drawing.
    const int order = layer.mode == Mode::Front ? drawOrder::kFrontScenery : drawOrder::kScenery + depth;
    if (layer.mode == Mode::Ray) {
        addRays(root, layer, order);
        return root;
    }
    SpriteRenderer& picture = addPicture(root, layer, order);
    if (layer.mode == Mode::Sky) picture.node().add<SkyFill>(*picture.sprite);
    if (layer.mode == Mode::Tile || layer.mode == Mode::Front) repeatAcross(picture);
    return root;
}

Node& variantOf(MapObjOne& map, int variant) {
    // A variant's number is its index in the list, so the lower ones are made too: asking an empty
    // map for variant 2 creates 0, 1 and 2.
    while (std::ssize(map.splitObjList) <= variant) {
        Node& node = *map.splitObjList.emplace_back(&map.node().addChild("Variant"));
        node.setActive(false);
        // Added to each variant, with or without shared layers, so that addLayer can fetch it
        // untested.
        node.add<SyncSplitObjOn>();
    }
    return *map.splitObjList[static_cast<std::size_t>(variant)];
}

void addLayer(MapObjOne& map, const BackgroundLayer& layer, int depth) {
    // A layer of one variant is simply its child and is shown and hidden with it.
    if (layer.variants.size() == 1) {
        buildLayer(variantOf(map, layer.variants.front()), layer, depth);
        return;
    }
    // A layer of several variants is built once. It starts inactive and is entered with each of
    // them; an empty list means all variants, so that layer is active from the start.
    Node& shared = buildLayer(map.node(), layer, depth);
    shared.setActive(layer.variants.empty());
    for (const int variant : layer.variants)
        variantOf(map, variant).get<SyncSplitObjOn>()->splitObjList.emplace_back(shared);
}

} // namespace

MapObjOne* buildBackground(Node& parent, int id) {
    MapObjOne* map = nullptr;
    int depth = 0;
    for (const BackgroundLayer& layer : shippedBackgrounds()) {
        if (layer.background != id) continue;
        if (!map) {
            map = &parent.addChild("Background " + std::to_string(id)).add<MapObjOne>();
            map->node().setActive(false);
        }
        addLayer(*map, layer, depth++);
    }
    // Null if no row has this id.
    return map;
}
