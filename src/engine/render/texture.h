// Pixels that sprites and glyphs are drawn from: premultiplied, with row 0 at the top (v = 0).
// A texture needs no GL. The renderer uploads it, and reads its file if it has one, when it is first drawn.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Four bytes a pixel (red, green, blue, alpha), rows from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

class Texture {
public:
    enum class Format {
        Rgba,
        Coverage, // one byte a pixel, drawn as white of that opacity
    };

    // A transparent page to write() on.
    Texture(int width, int height, Format format);
    explicit Texture(Picture picture);
    // A PNG among the assets, of which only the size is read for now.
    explicit Texture(std::string asset);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int width() const { return width_; }
    int height() const { return height_; }

    // Replaces a block of a page. `pixels` holds its rows from the top, with no padding.
    void write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);
    void clear();

private:
    friend class TextureStore;

    int width_ = 1;
    int height_ = 1;
    Format format_ = Format::Rgba;
    std::string asset_;
    std::vector<std::uint8_t> pixels_;

    // The renderer's side.
    mutable unsigned name_ = 0;
    mutable int staleTop_ = 0; // the rows written since the last upload
    mutable int staleBottom_ = 0;
    mutable std::int64_t lastDrawn_ = 0;
    mutable bool kept_ = false; // never given back to make room
};

} // namespace engine
