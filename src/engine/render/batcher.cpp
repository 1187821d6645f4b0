#include "engine/render/batcher.h"

#include "engine/core/clock.h"
#include "engine/render/sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr std::array kQuadIndices{0, 1, 2, 2, 3, 0};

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
        bounds = {{std::min(bounds.min.x, position.x), std::min(bounds.min.y, position.y)},
                  {std::max(bounds.max.x, position.x), std::max(bounds.max.y, position.y)}};
        shows |= vertex.color.a * opacity_ > 0;
        vertices_.push_back({position, vertex.uv, pack(vertex.color)});
    }
    if (!shows || !bounds.overlaps(clip_)) {
        vertices_.resize(first);
        return;
    }

    Batch& batch = batchFor(texture);
    const auto exists = [&](int index) { return static_cast<std::size_t>(index) < vertices.size(); };
    for (std::size_t i = 0; i + 3 <= indices.size(); i += 3) {
        if (!exists(indices[i]) || !exists(indices[i + 1]) || !exists(indices[i + 2])) continue;
        for (const int index : indices.subspan(i, 3))
            indices_.push_back(static_cast<std::uint32_t>(first + static_cast<std::size_t>(index)));
        batch.indexCount += 3;
    }
}

void Batcher::setMaterial(const Material& material, const Sprite& sprite) {
    if (!material.hasEffect()) {
        additive_ = material.additive;
        effect_ = kNoEffect;
        return;
    }
    // An effect's shader needs the true alpha, and does the adding itself.
    additive_ = false;
    Effect effect{material, sprite.uv, sprite.size};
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
    effect_ = kNoEffect;
}

void Batcher::setClip(const Rect& clip) {
    clip_ = clip.intersection(view_);
}

void Batcher::setMasking(Masking masking) {
    masking_ = masking;
}

void Batcher::eraseMasks() {
    batches_.push_back({nullptr, kNoEffect, Masking::Erase, view_, static_cast<int>(indices_.size()), 0});
}

void Batcher::begin(const Rect& view, float pixelsPerWorldUnit) {
    pixelsPerWorldUnit_ = pixelsPerWorldUnit;
    view_ = clip_ = view;
    masking_ = Masking::None;
    setSpace({});
    vertices_.clear();
    indices_.clear();
    effects_.clear();
    batches_.clear();
}

std::array<std::uint8_t, 4> Batcher::pack(Color color) const {
    const float alpha = clamp01(color.a) * opacity_ * 255;
    const auto channel = [alpha](float level) {
        return static_cast<std::uint8_t>(clamp01(level) * alpha + 0.5f);
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(additive_ ? 0 : 1)};
}

Batcher::Batch& Batcher::batchFor(const Texture& texture) {
    if (!batches_.empty()) {
        Batch& last = batches_.back();
        if (last.texture == &texture && last.effect == effect_ && last.masking == masking_ &&
            last.clip == clip_)
            return last;
    }
    return batches_.emplace_back(
        Batch{&texture, effect_, masking_, clip_, static_cast<int>(indices_.size()), 0});
}

} // namespace engine
