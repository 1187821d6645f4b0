// Draws the graphics on and below its node, parents first and siblings in order, all at its one `order` among
// the sprites of its node's layer. A canvas below another has its own order but keeps the groups and clips
// above it. A canvas that is switched off hides its graphics. It does not size or move its node.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/render/drawable.h"

#include <vector>

namespace engine {

class Graphic;

// What the groups and clips on and above a node do to its graphics.
struct UiInheritance {
    float alpha = 1;
    bool blocksTouches = true;
    Rect clip{Vec2(-std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::max())}; // world
};

class Canvas : public Drawable {
public:
    explicit Canvas(int drawOrder = 0) { order = drawOrder; }

    // Replaces `hits` with every touchable graphic under a screen point, on all canvases, front to back.
    static void raycast(Vec2 screenPoint, std::vector<Graphic*>& hits);
    // Calls `visit` with every graphic that the canvases of that render layer draw, back to front, and with
    // what the groups and clips above it do to it. Branches that are wholly transparent are passed over.
    static void visitDrawn(int layer, const Callback<void(const Graphic&, const UiInheritance&)>& visit);

    void draw(Batcher& batcher) override;
};

UiInheritance inheritedAt(const Node& node);

} // namespace engine
