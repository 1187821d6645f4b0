/*
 * Walks the node trees of canvases to draw their graphics, report them or find those under a
 * point. One recursive walk() serves all three: it carries down the alpha, touch blocking and
 * clip, and visits a node's own graphics before its children. It stops at nested canvases, which
 * are walked on their own, starting from inheritedAt(). The callers differ in the test that turns
 * branches down and in what they do with each graphic.
 */
#include "engine/ui/canvas.h"

#include "engine/render/batcher.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/clip.h"
#include "engine/ui/graphic.h"
#include "engine/ui/group.h"

#include <algorithm>

namespace engine {
namespace {

// `inherited` is a copy, so one sibling's groups and clips do not leak into the next. Values only
// tighten on the way down: a group at 0.5 below another at 0.5 gives 0.25, touches let through
// stay let through, and a clip can only shrink.
UiInheritance withOwnOf(const Node& node, UiInheritance inherited) {
    for (const Component* component : node.components()) {
        if (!component->enabled()) continue;
        if (const auto* group = dynamic_cast<const Group*>(component)) {
            inherited.alpha *= clamp01(group->alpha);
            inherited.blocksTouches &= group->blocksTouches;
        } else if (dynamic_cast<const Clip*>(component)) {
            inherited.clip = inherited.clip.intersection(node.toWorld().bounds(node.rect()));
        }
    }
    return inherited;
}

// Visits one canvas's graphics in drawing order, skipping the branches that `matters` turns down.
template <class Matters, class Visit>
void walk(const Node& node, const UiInheritance& inherited, const Matters& matters, const Visit& visit) {
    // Turning down a whole branch is sound because nothing below can raise a zero alpha, block
    // touches again or widen the clip.
    if (!matters(inherited)) return;
    for (Component* component : node.components()) {
        auto* graphic = dynamic_cast<Graphic*>(component);
        if (graphic && graphic->enabled()) visit(*graphic, inherited);
    }
    for (const Node* child : node.children()) {
        if (child->activeSelf() && !child->get<Canvas>())
            walk(*child, withOwnOf(*child, inherited), matters, visit);
    }
}

bool covers(const Node& node, Vec2 worldPoint) {
    const Affine& toWorld = node.toWorld();
    // A node scaled flat has no inverse transform, and one without area cannot be hit.
    if (toWorld.determinant() == 0 || node.size().x <= 0 || node.size().y <= 0) return false;
    // Testing in the node's own space keeps the hit exact for turned and scaled nodes.
    return node.rect().contains(toWorld.inverse().point(worldPoint));
}

void appendHits(const Canvas& canvas, Vec2 worldPoint, std::vector<Graphic*>& hits) {
    walk(
        canvas.node(), inheritedAt(canvas.node()),
        [&](const UiInheritance& inherited) {
            return inherited.blocksTouches && inherited.clip.contains(worldPoint);
        },
        [&](Graphic& graphic, const UiInheritance&) {
            if (graphic.touchable && covers(graphic.node(), worldPoint)) hits.push_back(&graphic);
        });
}

// Every canvas, back to front. The list is kept from call to call, so that a call allocates nothing.
const std::vector<const Canvas*>& inDrawingOrder() {
    // Each call refills this one list, so the returned reference holds its contents only until the
    // next call.
    static std::vector<const Canvas*> canvases;
    canvases.clear();
    for (const Drawable* drawable : Drawable::live()) {
        if (const auto* canvas = dynamic_cast<const Canvas*>(drawable)) canvases.push_back(canvas);
    }
    std::ranges::sort(canvases, [](const Canvas* a, const Canvas* b) { return a->isBehind(*b); });
    return canvases;
}

} // namespace

UiInheritance inheritedAt(const Node& node) {
    // The recursion climbs to the root first and applies each node's own groups and clips on the
    // way back down, passing through any canvases between.
    return withOwnOf(node, node.parent() ? inheritedAt(*node.parent()) : UiInheritance());
}

void Canvas::raycast(Vec2 screenPoint, std::vector<Graphic*>& hits) {
    // Kept from call to call so that a touch allocates nothing.
    static std::vector<Camera*> cameras;

    Camera::collect(cameras);
    const std::vector<const Canvas*>& canvases = inDrawingOrder();

    hits.clear();
    for (const Camera* camera : cameras) {
        for (const Canvas* canvas : canvases) {
            // A canvas is tested only through the camera that shows its layer, since each camera
            // maps the screen point to a different world point.
            if (Camera::showing(canvas->node().layer()) == camera)
                appendHits(*canvas, camera->screenToWorld(screenPoint), hits);
        }
    }
    // Hits were gathered in drawing order, so one reversal puts children before parents and later
    // siblings before earlier ones.
    std::ranges::reverse(hits);
}

void Canvas::visitDrawn(int layer, const Callback<void(const Graphic&, const UiInheritance&)>& visit) {
    for (const Canvas* canvas : inDrawingOrder()) {
        if (!canvas->enabled() || !canvas->node().activeInTree() || canvas->node().layer() != layer) continue;
        walk(
            canvas->node(), inheritedAt(canvas->node()),
            [](const UiInheritance& inherited) { return inherited.alpha > 0; },
            [&](const Graphic& graphic, const UiInheritance& inherited) { visit(graphic, inherited); });
    }
}

void Canvas::draw(Batcher& batcher) {
    walk(
        node(), inheritedAt(node()), [](const UiInheritance& inherited) { return inherited.alpha > 0; },
        [&](Graphic& graphic, const UiInheritance& inherited) {
            // Space and clip are set anew for each graphic, because both can differ from one node
            // to the next.
            batcher.setSpace(graphic.node().toWorld(), inherited.alpha);
            batcher.setClip(inherited.clip);
            graphic.draw(batcher);
        });
}

} // namespace engine
