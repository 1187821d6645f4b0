// Draws a band through a list of points. The sprite's left edge is at the first point and its right edge at
// the last; the material's `repeat` and `scroll` make a beam of it.
#pragma once

#include "engine/render/effects/mesh_renderer.h"

namespace engine {

class LineRenderer : public Drawable {
public:
    std::vector<Vec2> points;
    float startWidth = 1;
    float endWidth = 1;
    // Null is plain white.
    const Sprite* sprite = nullptr;
    Color color;
    Material material;
    // Points and widths are in the world, wherever the node is.
    bool worldSpace = false;

    void draw(Batcher& batcher) override;

private:
    Vec2 sidewaysAt(std::size_t index) const;

    Mesh mesh_;
};

} // namespace engine
