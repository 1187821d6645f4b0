// The glyph bitmaps that have been drawn, packed into texture pages. They come in a few sizes only, so a text
// whose scale is animated reuses them. When the pages have filled up, the next frame starts afresh.
#pragma once

#include "engine/core/math.h"

#include <cstdint>

namespace engine {

class Texture;

namespace text {

class Face;

struct GlyphImage {
    // Null for a glyph with no ink.
    const Texture* texture = nullptr;
    Rect uv;
    // In ems, from the glyph's origin.
    Rect rect;
};

// For an em that covers `emPixels` on the screen, widened by `outline` ems. Good for this frame only.
const GlyphImage& glyphImage(Face& face, std::uint32_t glyph, float emPixels, float outline);

// How many bitmaps the cache has rasterised so far, in all.
std::int64_t rasterizedCount();

} // namespace text
} // namespace engine
