/*
 * Keeps a texture's pixels in memory, or just the size and name of an asset whose pixels are read
 * later. Writing and clearing mark a band of rows as stale, which tells the texture store what has
 * changed.
 */
#include "engine/render/texture.h"

#include "engine/core/assets.h"
#include "engine/render/gl/texture_store.h"
#include "engine/render/png.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

std::size_t bytesFor(int pixels, Texture::Format format) {
    return static_cast<std::size_t>(pixels) * (format == Texture::Format::Rgba ? 4 : 1);
}

} // namespace

Texture::Texture(int width, int height, Format format)
    : width_(width), height_(height), format_(format), pixels_(bytesFor(width * height, format)) {}

Texture::Texture(Picture picture)
    : width_(picture.width), height_(picture.height), pixels_(std::move(picture.pixels)) {}

Texture::Texture(std::string asset) : asset_(std::move(asset)) {
    if (const auto picture = readPngSize(assets::path(asset_))) {
        width_ = picture->width;
        height_ = picture->height;
    } else {
        // The size stays at its default of 1 by 1, so dividing by it remains possible.
        assets::reportMissing(asset_);
    }
}

Texture::~Texture() {
    if (TextureStore::inst) TextureStore::inst->release(*this);
}

void Texture::write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) {
    if (width <= 0 || height <= 0) return;
    // A texture made from an asset has no pixels here, so writing to it throws. Everything is
    // checked before the first copy, and a refused block changes nothing.
    if (pixels_.empty() || x < 0 || y < 0 || x + width > width_ || y + height > height_ ||
        pixels.size() < bytesFor(width * height, format_))
        throw std::out_of_range("A block of pixels does not fit its texture");

    for (int row = 0; row < height; ++row) {
        std::copy_n(&pixels[bytesFor(row * width, format_)], bytesFor(width, format_),
                    &pixels_[bytesFor((y + row) * width_ + x, format_)]);
    }
    // One band covers all writes: rows 20 to 24, then 5 to 8, give 5 to 24. While the band is
    // empty its old top is ignored, or the initial 0 would stretch it to the first row.
    staleTop_ = staleTop_ < staleBottom_ ? std::min(staleTop_, y) : y;
    staleBottom_ = std::max(staleBottom_, y + height);
}

void Texture::clear() {
    if (pixels_.empty()) return;
    std::ranges::fill(pixels_, 0);
    staleTop_ = 0;
    staleBottom_ = height_;
}

} // namespace engine
