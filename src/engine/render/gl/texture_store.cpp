/*
 * Gives textures their GL copies on first bind and takes them back when room runs short. The GL
 * name, the frame of last use and the range of changed rows live in the Texture itself, and
 * `held_` lists the textures that have a name. Only those loaded from assets count towards the
 * budget or are dropped for it, since they can be loaded again. endFrame() moves the clock by
 * which their age is judged.
 */
#include "engine/render/gl/texture_store.h"

#include "engine/core/assets.h"
#include "engine/device/memory.h"
#include "engine/render/gl/page_reader.h"
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>

namespace engine {
namespace {

// Pages stay while they fit in this, because loading one again stalls a frame. It holds all of a battle's.
constexpr std::int64_t kPageBudgetPixels = 32 << 20;
// What was drawn this recently stays even over the budget.
constexpr std::int64_t kFramesUntilUnused = 2;
// A page 2048 pixels wide needs a buffer of 128 KiB this way, where 2048 whole rows would take 16
// MiB.
constexpr int kRowsInAStrip = 16;
// Smaller levels would blend neighbours of an atlas into each other.
constexpr GLint kSmallestMipLevel = 2;

void setParameter(GLenum name, GLint value) {
    glTexParameteri(GL_TEXTURE_2D, name, value);
}

void uploadRgba(int width, int height, const std::uint8_t* pixels) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

// Software GL lays the levels out once if it knows of them all from the start.
void allocatePage(int width, int height) {
    // GL refuses more levels than the longer side can be halved into. A side of 12 allows four
    // (12, 6, 3, 1), of which three are used, while a side of 2 allows just two.
    const auto levelsPossible =
        static_cast<GLint>(std::bit_width(static_cast<unsigned>(std::max(width, height))));
    glTexStorage2D(GL_TEXTURE_2D, std::min(kSmallestMipLevel + 1, levelsPossible), GL_RGBA8, width, height);
    // This replaces the filter that create() set, so it has to come after it.
    setParameter(GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

std::int64_t pixelsOf(const Texture& texture) {
    return std::int64_t{texture.width()} * texture.height();
}

} // namespace

TextureStore::TextureStore() {
    inst = this;
    // Software GL keeps its textures on our heap.
    returnLargeBlocksWhenFreed();
    // One-channel rows are packed without padding, and GL would otherwise expect each to start at
    // a multiple of four bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

TextureStore::~TextureStore() {
    // release() takes the texture out of `held_`, which is what ends this loop.
    while (!held_.empty())
        release(*held_.back());
    inst = nullptr;
}

void TextureStore::bind(const Texture& texture) {
    texture.lastDrawn_ = frame_;
    if (texture.name_ == 0) {
        // Room is made before create() adds the page to `held_`, or the page would be counted
        // twice.
        if (!texture.asset_.empty()) makeRoomFor(texture);
        create(texture);
        texture.asset_.empty() ? uploadPixels(texture) : uploadAsset(texture);
    } else {
        glBindTexture(GL_TEXTURE_2D, texture.name_);
        if (texture.staleTop_ < texture.staleBottom_) uploadStaleRows(texture);
    }
    // A first upload sends all the pixels, so changed rows are settled on either path.
    texture.staleTop_ = texture.staleBottom_ = 0;
}

void TextureStore::keep(const Texture& texture) {
    // A kept page still counts towards the budget; it is only passed over when one has to go.
    texture.kept_ = true;
    bind(texture);
}

void TextureStore::bindAsPage(const Texture& blank) {
    create(blank);
    allocatePage(blank.width_, blank.height_);
}

void TextureStore::release(const Texture& texture) {
    if (texture.name_ == 0) return;
    glDeleteTextures(1, &texture.name_);
    // With the name at zero, the next bind() creates and fills the texture again.
    texture.name_ = 0;
    std::erase(held_, &texture);
}

void TextureStore::copyFramebuffer(Texture& texture, int width, int height) {
    // A fresh texture is needed because storage made by allocatePage() cannot be resized.
    release(texture);
    create(texture);
    texture.width_ = width;
    texture.height_ = height;
    texture.pixels_.clear();
    uploadRgba(width, height, nullptr);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
    // The copy reads as opaque, whatever alpha the frame holds.
    setParameter(GL_TEXTURE_SWIZZLE_A, GL_ONE);
}

// The sum starts with the new page. The budget equals eight pages of 2048x2048, so a ninth pushes
// out the one drawn longest ago. Each round counts anew, as release() changes `held_`.
void TextureStore::makeRoomFor(const Texture& page) {
    for (;;) {
        std::int64_t pixels = pixelsOf(page);
        const Texture* oldest = nullptr;
        for (const Texture* texture : held_) {
            if (texture->asset_.empty()) continue;
            pixels += pixelsOf(*texture);
            if (texture->kept_) continue;
            if (!oldest || texture->lastDrawn_ < oldest->lastDrawn_) oldest = texture;
        }
        // In frame 10 a page last drawn in frame 9 stays and one from frame 8 may go. If all that
        // is left is kept or recent, the budget is exceeded.
        if (pixels <= kPageBudgetPixels || !oldest || frame_ - oldest->lastDrawn_ < kFramesUntilUnused)
            return;
        release(*oldest);
    }
}

// Leaves the texture bound, which the uploads that follow depend on. `held_` stores its address,
// so it must be released before it goes away.
void TextureStore::create(const Texture& texture) {
    glGenTextures(1, &texture.name_);
    glBindTexture(GL_TEXTURE_2D, texture.name_);
    setParameter(GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    setParameter(GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    setParameter(GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    held_.push_back(&texture);
}

// Art is made for the phone's full resolution, so a small window needs the mip levels to look smooth.
void TextureStore::uploadAsset(const Texture& texture) {
    constexpr std::uint8_t kMagenta[] = {255, 0, 255, 255};
    const auto rowBytes = static_cast<std::size_t>(texture.width_) * 4;
    std::vector<std::uint8_t> strip(rowBytes * kRowsInAStrip);
    PageReader reader(assets::path(texture.asset_));
    bool isSound = reader.begin(texture.width_, texture.height_);

    allocatePage(texture.width_, texture.height_);
    for (int top = 0; top < texture.height_; top += kRowsInAStrip) {
        const int rows = std::min(kRowsInAStrip, texture.height_ - top);
        // After the first failure the reader is not called again. Rows already uploaded stay, and
        // the rest of the page turns magenta.
        isSound = isSound && reader.read({strip.data(), rowBytes * static_cast<std::size_t>(rows)});
        for (std::size_t i = 0; !isSound && i < strip.size(); ++i)
            strip[i] = kMagenta[i % 4];
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, texture.width_, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        strip.data());
    }
    if (!isSound) assets::reportMissing(texture.asset_);
    // The smaller levels are computed from the full one, so every strip must be in place by now.
    glGenerateMipmap(GL_TEXTURE_2D);
}

void TextureStore::uploadPixels(const Texture& texture) {
    const std::uint8_t* pixels = texture.pixels_.empty() ? nullptr : texture.pixels_.data();
    if (texture.format_ == Texture::Format::Rgba) {
        uploadRgba(texture.width_, texture.height_, pixels);
        return;
    }
    // Null pixels reserve storage without filling it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.width_, texture.height_, 0, GL_RED, GL_UNSIGNED_BYTE,
                 pixels);
    // The single channel is read as all four, so it acts as premultiplied white that the tint can
    // colour.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
        setParameter(channel, GL_RED);
}

void TextureStore::uploadStaleRows(const Texture& texture) {
    // Dividing gives the row length for either format: 32768 bytes over 128 rows make 256 a row,
    // so stale row 10 starts at byte 2560.
    const std::size_t rowBytes = texture.pixels_.size() / static_cast<std::size_t>(texture.height_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, texture.staleTop_, texture.width_,
                    texture.staleBottom_ - texture.staleTop_,
                    texture.format_ == Texture::Format::Rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE,
                    &texture.pixels_[rowBytes * static_cast<std::size_t>(texture.staleTop_)]);
}

} // namespace engine
