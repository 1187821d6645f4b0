// A picture to draw: a region of a texture, with a size, a pivot and nine-slice borders.
// Sprites are immutable and those of the assets live as long as the program, so hold a `const Sprite*`.
#pragma once

#include "engine/core/math.h"

#include <span>
#include <string_view>

namespace engine {

class Texture;

// The margins that keep their size when a sprite is sliced or tiled, in the sprite's units.
struct Borders {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

struct Sprite {
    const Texture* texture = nullptr;
    // Texture coordinates of the lower left (min) and upper right (max) corners; so min.y > max.y.
    Rect uv{{0, 1}, {1, 0}};
    // In the units of whatever draws it.
    Vec2 size{1, 1};
    // A fraction of the size, from the bottom left.
    Vec2 pivot{0.5f, 0.5f};
    Borders borders;

    // Where it lies when its pivot is at the origin.
    Rect rect() const { return {-size * pivot, size - size * pivot}; }
    // The texture coordinates of a place in it, given in fractions from the bottom left.
    Vec2 uvAt(Vec2 place) const { return uv.min + uv.size() * place; }
};

// The picture "folder/name". Never null: a missing one is a logged error and a visible stand-in.
const Sprite* sprite(std::string_view name);
bool hasSprite(std::string_view name);
// "folder/name_0", "folder/name_1" and so on. Never empty: with no frames it holds the stand-in.
std::span<const Sprite* const> spriteFrames(std::string_view name);

// Plain white, one unit square.
const Sprite* whiteSprite();

// Loads a folder's pages now, so that their first frame does not stall. Does nothing without a renderer.
void preloadSprites(std::string_view folder);
// The same, and they stay loaded: for what a screen shows with no black to load it behind.
void keepSprites(std::string_view folder);

} // namespace engine
