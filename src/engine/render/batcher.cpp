#include "engine/render/batcher.h"

#include "engine/core/clock.h"
#include "engine/render/sprite.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr std::array kQuadIndices{0, 1, 2, 2, 3, 0};
// How far back a piece looks for a batch to join.
constexpr std::size_t kBatchesSearched = 32;

Rect boxRound(const Rect& a, const Rect& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

// A flash needs none, since it travels in the vertices.
bool needsShader(Material material) {
    material.flash = kClear;
    return material.hasEffect();
}

// Wrapped in double precision, so that it stays smooth after hours of play.
float scrolled(float offset, float speed) {
    const double total = offset + speed * gameTime();
    return static_cast<float>(total - std::floor(total));
}

} // namespace

Quad makeQuad(const Rect& rect, const Rect& uv, Color color) {
    return {{{rect.min, uv.min, color},
             {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color},
             {rect.max, uv.max, color},
             {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color}}};
}

Batcher::Batcher() {
    constexpr std::size_t kQuads = 8192;
    constexpr std::size_t kBatches = 256;
    vertices_.reserve(4 * kQuads);
    triangles_.reserve(2 * kQuads);
    indices_.reserve(6 * kQuads);
    effects_.reserve(kBatches);
    batches_.reserve(kBatches);
}

void Batcher::quad(const Texture& texture, const Quad& corners) {
    triangles(texture, corners, kQuadIndices);
}

void Batcher::quad(const Texture& texture, const Rect& rect, const Rect& uv, Color color) {
    quad(texture, makeQuad(rect, uv, color));
}

void Batcher::triangles(const Texture& texture, std::span<const Vertex> vertices,
                        std::span<const int> indices) {
    const std::size_t first = vertices_.size();
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    bool shows = false;
    for (const Vertex& vertex : vertices) {
        const Vec2 position = toWorld_.point(vertex.position);
        bounds = boxRound(bounds, {position, position});
        shows |= vertex.color.a * opacity_ > 0;
        vertices_.push_back(pack(position, vertex));
    }
    if (!shows || !bounds.overlaps(clip_)) {
        vertices_.resize(first);
        return;
    }

    const std::size_t batch = batchFor(texture, bounds.intersection(clip_));
    batches_[batch].flashes |= flash_.a > 0;
    const auto corner = [&](std::size_t i) {
        return static_cast<std::uint32_t>(first + static_cast<std::size_t>(indices[i]));
    };
    const auto exists = [&](int index) { return static_cast<std::size_t>(index) < vertices.size(); };
    for (std::size_t i = 0; i + 3 <= indices.size(); i += 3) {
        if (!exists(indices[i]) || !exists(indices[i + 1]) || !exists(indices[i + 2])) continue;
        triangles_.push_back({batch, {corner(i), corner(i + 1), corner(i + 2)}});
        batches_[batch].indexCount += 3;
    }
}

void Batcher::setMaterial(const Material& material, const Sprite& sprite) {
    flash_ = material.flash;
    if (!needsShader(material)) {
        additive_ = material.additive;
        effect_ = kNoEffect;
        return;
    }
    // An effect's shader needs the true alpha, and does the adding itself.
    additive_ = false;
    Effect effect{material, sprite.uv, sprite.size};
    effect.material.flash = kClear;
    effect.material.scroll = {scrolled(material.scroll.x, material.scrollSpeed.x),
                              scrolled(material.scroll.y, material.scrollSpeed.y)};
    if (effects_.empty() || effects_.back() != effect) effects_.push_back(effect);
    effect_ = static_cast<int>(effects_.size()) - 1;
}

float Batcher::pixelsPerUnit() const {
    return std::max(length(toWorld_.xAxis), length(toWorld_.yAxis)) * pixelsPerWorldUnit_;
}

void Batcher::setSpace(const Affine& toWorld, float opacity) {
    toWorld_ = toWorld;
    opacity_ = clamp01(opacity);
    additive_ = false;
    flash_ = kClear;
    effect_ = kNoEffect;
}

void Batcher::setClip(const Rect& clip) {
    clip_ = clip.intersection(view_);
}

void Batcher::setMasking(Masking masking) {
    masking_ = masking;
}

void Batcher::eraseMasks() {
    batches_.push_back({nullptr, kNoEffect, Masking::Erase, view_, view_});
}

void Batcher::begin(const Rect& view, float pixelsPerWorldUnit) {
    pixelsPerWorldUnit_ = pixelsPerWorldUnit;
    view_ = clip_ = view;
    masking_ = Masking::None;
    setSpace({});
    vertices_.clear();
    triangles_.clear();
    indices_.clear();
    effects_.clear();
    batches_.clear();
}

void Batcher::end() {
    int next = 0;
    for (Batch& batch : batches_) {
        batch.firstIndex = next;
        next += std::exchange(batch.indexCount, 0);
    }
    indices_.resize(static_cast<std::size_t>(next));
    for (const Triangle& triangle : triangles_) {
        Batch& batch = batches_[triangle.batch];
        std::ranges::copy(triangle.corners, indices_.begin() + batch.firstIndex + batch.indexCount);
        batch.indexCount += 3;
    }
}

Batcher::PackedVertex Batcher::pack(Vec2 position, const Vertex& vertex) const {
    const float alpha = clamp01(vertex.color.a) * opacity_ * 255;
    const float flashed = alpha * clamp01(flash_.a);
    const auto bytes = [](Color color, float strength, float cover) {
        // Levels are never negative. NOLINTNEXTLINE(bugprone-incorrect-roundings): lround is slow per vertex
        const auto byte = [](float level) { return static_cast<std::uint8_t>(level + 0.5f); };
        return std::array{byte(clamp01(color.r) * strength), byte(clamp01(color.g) * strength),
                          byte(clamp01(color.b) * strength), byte(cover)};
    };
    return {position, vertex.uv, bytes(vertex.color, alpha - flashed, additive_ ? 0 : alpha),
            bytes(flash_, flashed, 0)};
}

std::size_t Batcher::batchFor(const Texture& texture, const Rect& bounds) {
    const std::size_t oldest = batches_.size() - std::min(batches_.size(), kBatchesSearched);
    for (std::size_t i = batches_.size(); i-- > oldest;) {
        Batch& batch = batches_[i];
        if (batch.texture == &texture && batch.masking == masking_ && batch.clip == clip_ &&
            isInUse(batch.effect)) {
            batch.bounds = boxRound(batch.bounds, bounds);
            return i;
        }
        if (batch.bounds.overlaps(bounds)) break;
    }
    batches_.push_back({&texture, effect_, masking_, clip_, bounds});
    return batches_.size() - 1;
}

bool Batcher::isInUse(int effect) const {
    if (effect == effect_) return true;
    return effect != kNoEffect && effect_ != kNoEffect &&
           effects_[static_cast<std::size_t>(effect)] == effects_[static_cast<std::size_t>(effect_)];
}

} // namespace engine
