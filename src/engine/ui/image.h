// A sprite, or a plain rectangle, that fills its node's rectangle.
#pragma once

#include "engine/render/material.h"
#include "engine/render/sprite_fill.h"
#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
public:
    using Mode = FillMode;

    explicit Image(const Sprite* shown = nullptr, Mode fill = Mode::Simple) : sprite(shown), mode(fill) {}

    // Null draws a plain rectangle.
    const Sprite* sprite;
    Mode mode;
    // A simple image keeps the sprite's shape, as large as fits, placed by the node's pivot.
    bool keepAspect = false;
    // Multiplies the size of the borders and tiles.
    float borderScale = 1;
    Material material;
    // Gives each vertex its colour, from its place in the rectangle (fractions from the bottom left) and the
    // image's own colour.
    VertexColor vertexColor;

    // Gives the node the sprite's own size.
    void fitNodeToSprite();
    // Where it draws, in its node's space: the node's rectangle, or a part of it when it keeps its shape.
    Rect drawnRect() const;

    void draw(Batcher& batcher) override;
};

} // namespace engine
