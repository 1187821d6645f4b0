// Draws a sprite in the world, with its pivot on the node.
#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/sprite_fill.h"

namespace engine {

class SpriteRenderer : public Drawable {
public:
    using Mode = FillMode;

    explicit SpriteRenderer(const Sprite* shown = nullptr, int drawOrder = 0) : sprite(shown) {
        order = drawOrder;
    }

    // Null draws nothing.
    const Sprite* sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    Mode mode = Mode::Simple;
    // What a sliced or tiled sprite fills; a simple one has its own size.
    Vec2 size;
    Material material;

    // What it covers, in its node's space and in the world.
    Rect rect() const;
    Rect bounds() const;

    void draw(Batcher& batcher) override;
};

} // namespace engine
