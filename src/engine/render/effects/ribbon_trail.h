// The ribbon that the line between two moving nodes has swept over its last few snapshots.
// The sprite's left edge follows `endPoint` and its right edge `startPoint`; its bottom is the newest part.
#pragma once

#include "engine/render/effects/mesh_renderer.h"
#include "engine/render/effects/spline.h"
#include "engine/scene/node.h"

namespace engine {

class RibbonTrail : public Drawable {
public:
    Handle<Node> startPoint;
    Handle<Node> endPoint;
    // How many snapshots it keeps, and how often it takes one.
    int frames = 14;
    float framesPerSecond = 60;
    // Rows of the mesh.
    int granularity = 60;

    // Null is plain white.
    const Sprite* sprite = nullptr;
    // If set, this is added over the sprite as light, and takes only the colour's alpha.
    const Sprite* highlight = nullptr;
    Color color;
    // The share of the colour's alpha that is left at the oldest end.
    float tailOpacity = 0;
    Material material;

    // Forgets the past and starts at the points' present places, as it does whenever it is switched on.
    void restart();

    void onEnable() override;
    void onAfterFrame() override;
    void draw(Batcher& batcher) override;

private:
    Spline::Point present() const;

    Spline spline_; // newest first, in the world
    Mesh mesh_;
    float sinceSnapshot_ = 0;
};

} // namespace engine
