// One font face of the system. It is found and mapped into memory when first asked for a glyph.
#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace engine::text {

// Lengths are in ems.
struct ShapedGlyph {
    std::uint32_t id;
    std::size_t character; // in the run
    Vec2 offset;
    float advance;
};

// One byte of coverage a pixel, rows from the top.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    // Of the top left corner from the glyph's origin, y up.
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> pixels;
};

class Face {
public:
    explicit Face(const char* family);
    ~Face();

    // False for everything when the face is not installed.
    bool has(char32_t codePoint);
    // Kerned, with accents placed and no ligatures. Valid until the next call on any face.
    std::span<const ShapedGlyph> shape(std::u32string_view run, std::string_view language);
    // At `emPixels` to the em, widened all round by `outlinePixels`.
    GlyphBitmap rasterize(std::uint32_t glyph, int emPixels, float outlinePixels);

private:
    struct Loaded;
    Loaded* loaded();

    const char* family_;
    bool searched_ = false;
    std::unique_ptr<Loaded> loaded_;
};

} // namespace engine::text
