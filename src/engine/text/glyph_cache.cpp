/*
 * Gives each glyph a place in a texture page, drawing it when it is first asked for. glyphImage
 * rounds the size and outline to steps, and the resulting key is looked up in a single cache. On a
 * miss the cache rasterises the glyph, finds a shelf with room and writes it there. Pages, shelves
 * and images refer to one another, so they are dropped together.
 */
#include "engine/text/glyph_cache.h"

#include "engine/core/clock.h"
#include "engine/render/texture.h"
#include "engine/text/face.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace engine::text {
namespace {

constexpr int kPageSize = 2048;
// A third page makes the first lookup of a later frame empty the cache.
constexpr std::size_t kPagesKept = 2;
// Clear pixels round each glyph, for its edge to fade into.
constexpr int kPadding = 1;
constexpr int kShelfStep = 8;
constexpr float kOutlineStepsPerEm = 64;
constexpr float kWidestOutline = 0.5f;

// Outside the cache, so that emptying it does not reset the count.
std::int64_t rasterized = 0;

struct SizeStep {
    float largestOnScreen;
    int bitmapSize;
};

// Glyphs lie between pixels, where a bitmap of the exact size would blur. One up to twice as fine stays
// crisp under linear filtering. Large text does without.
constexpr SizeStep kSizeSteps[] = {{11, 16}, {16, 23}, {23, 32},   {32, 45},
                                   {45, 64}, {72, 90}, {128, 128}, {192, 192}};

// 20 pixels get the 32 bitmap. Above 192 the last step is stretched.
int bitmapSizeFor(float emPixels) {
    const auto* step = std::begin(kSizeSteps);
    while (emPixels > step->largestOnScreen && step + 1 != std::end(kSizeSteps))
        ++step;
    return step->bitmapSize;
}

struct Key {
    Face* face;
    std::uint32_t glyph;
    int size;
    int outlineSteps;

    friend bool operator==(const Key&, const Key&) = default;
};

struct KeyHash {
    std::size_t operator()(const Key& key) const {
        // Outline steps go up to 32, so six bits hold them. Keys that collide are still told apart
        // by their equality.
        const auto variant = static_cast<std::size_t>(key.size << 6 | key.outlineSteps);
        return std::hash<Face*>()(key.face) * 31 + (variant << 16 | key.glyph);
    }
};

// A row of a page, filled from the left with glyphs of about its height.
struct Shelf {
    Texture* page;
    int top;
    int height;
    int used = 0;
};

class Cache {
public:
    const GlyphImage& find(const Key& key) {
        // Never within a frame: what has been batched already points into the pages.
        if (frame_ != frameCount() && pages_.size() > kPagesKept) *this = {};
        frame_ = frameCount();

        // A glyph without ink is stored too, and is not rasterised again. References into the map
        // survive later insertions.
        const auto [entry, isNew] = images_.try_emplace(key);
        if (isNew) entry->second = add(key);
        return entry->second;
    }

private:
    GlyphImage add(const Key& key) {
        ++rasterized;
        const auto em = static_cast<float>(key.size);
        const GlyphBitmap bitmap = key.face->rasterize(
            key.glyph, key.size, static_cast<float>(key.outlineSteps) / kOutlineStepsPerEm * em);
        if (bitmap.pixels.empty()) return {};

        const int width = bitmap.width + 2 * kPadding;
        const int height = bitmap.height + 2 * kPadding;
        Shelf& shelf = shelfFor(width, height);
        shelf.page->write(shelf.used + kPadding, shelf.top + kPadding, bitmap.width, bitmap.height,
                          bitmap.pixels);
        // Rows run down the page but `rect` runs up, so the uv starts at the glyph's bottom edge
        // and its height is negative.
        const Vec2 inPage(shelf.used, shelf.top + height);
        shelf.used += width;

        // A bitmap 12 high with its top at 12 is 14 high when padded, and its corner lies at -1.
        const Vec2 corner(bitmap.left - kPadding, bitmap.top + kPadding - height);
        constexpr float kPage = kPageSize;
        return {shelf.page,
                {inPage / kPage, (inPage + Vec2(width, -height)) / kPage},
                {corner / em, (corner + Vec2(width, height)) / em}};
    }

    Shelf& shelfFor(int width, int height) {
        // Rounded up to a multiple of 8, so 17 becomes 24 and glyphs of similar height share
        // shelves.
        height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
        for (Shelf& shelf : shelves_) {
            if (shelf.height == height && shelf.used + width <= kPageSize) return shelf;
        }
        // With no shelf yet, the top counts as the page's end, which makes the first page.
        int top = shelves_.empty() ? kPageSize : shelves_.back().top + shelves_.back().height;
        if (top + height > kPageSize) {
            pages_.push_back(std::make_unique<Texture>(kPageSize, kPageSize, Texture::Format::Coverage));
            top = 0;
        }
        return shelves_.emplace_back(Shelf{pages_.back().get(), top, height});
    }

    std::vector<std::unique_ptr<Texture>> pages_;
    std::vector<Shelf> shelves_;
    std::unordered_map<Key, GlyphImage, KeyHash> images_;
    std::int64_t frame_ = 0;
};

} // namespace

const GlyphImage& glyphImage(Face& face, std::uint32_t glyph, float emPixels, float outline) {
    static Cache cache;
    // An outline of 0.1 em becomes 6 steps, which is 3 pixels in a 32 bitmap.
    const int outlineSteps = roundToInt(std::clamp(outline, 0.0f, kWidestOutline) * kOutlineStepsPerEm);
    return cache.find({&face, glyph, bitmapSizeFor(emPixels), outlineSteps});
}

std::int64_t rasterizedCount() {
    return rasterized;
}

} // namespace engine::text
