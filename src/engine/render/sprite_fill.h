// Fills a rectangle with a sprite, for sprite renderers and images alike.
#pragma once

#include "engine/core/callback.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace engine {

class Batcher;

// Sliced stretches what lies between the sprite's borders, and Tiled repeats it from the bottom left.
// The borders keep their size, or shrink when the rectangle is smaller than they are.
enum class FillMode { Simple, Sliced, Tiled };

using VertexColor = Callback<Color(Vec2 place, Color color)>;

struct SpriteFill {
    const Sprite& sprite;
    Rect rect;
    Color color;
    const Material& material = kNormal;
    FillMode mode = FillMode::Simple;
    float borderScale = 1;
    // Mirrors about the origin.
    Vec2 mirror{1, 1};
    const VertexColor* vertexColor = nullptr;

    void draw(Batcher& batcher) const;
};

} // namespace engine
