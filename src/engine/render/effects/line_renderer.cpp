#include "engine/render/effects/line_renderer.h"

#include <algorithm>

namespace engine {
namespace {

// A sharp corner sticks out at most this many half widths.
constexpr float kLongestMitre = 2;

} // namespace

void LineRenderer::draw(Batcher& batcher) {
    float total = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        total += length(points[i] - points[i - 1]);
    if (!(total > 0)) return;

    mesh_.clear();
    float travelled = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) travelled += length(points[i] - points[i - 1]);
        const float share = travelled / total;
        const Vec2 half = sidewaysAt(i) * (lerp(startWidth, endWidth, share) / 2);
        mesh_.addRow(std::array{Vertex{points[i] - half, {share, 0}}, Vertex{points[i] + half, {share, 1}}});
    }
    if (worldSpace) batcher.setSpace({});
    mesh_.draw(batcher, sprite, material, color);
}

// To the left of the line, and longer at a corner so that the band keeps its width.
Vec2 LineRenderer::sidewaysAt(std::size_t index) const {
    const Vec2 in = index > 0 ? normalized(points[index] - points[index - 1]) : Vec2();
    const Vec2 out = index + 1 < points.size() ? normalized(points[index + 1] - points[index]) : Vec2();
    const Vec2 along = normalized(in + out);
    const bool corner = in != Vec2() && out != Vec2();
    const float narrowing = corner ? std::max(length(in + out) / 2, 1 / kLongestMitre) : 1;
    return Vec2(-along.y, along.x) / narrowing;
}

} // namespace engine
