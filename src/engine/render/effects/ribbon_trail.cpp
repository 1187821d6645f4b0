/*
 * Draws the band that the segment between two points sweeps. The spline holds snapshots of the
 * segment, newest first: the front one follows it each frame, and when the interval is over they
 * shift back by one and the oldest drops out.
 */
#include "engine/render/effects/ribbon_trail.h"

#include "engine/core/clock.h"

#include <algorithm>
#include <cmath>

namespace engine {

void RibbonTrail::restart() {
    sinceSnapshot_ = 0;
    spline_.points.clear();
    // Filled with the present, the trail starts without length. If an end is missing the list
    // stays empty, and onAfterFrame() tries again each frame.
    if (startPoint && endPoint)
        spline_.points.assign(static_cast<std::size_t>(std::max(frames, 2)), present());
}

void RibbonTrail::onEnable() {
    Drawable::onEnable();
    restart();
}

void RibbonTrail::onAfterFrame() {
    auto& points = spline_.points;
    if (points.empty() || !startPoint || !endPoint) {
        restart();
        return;
    }
    points.front() = present();
    sinceSnapshot_ += deltaTime();
    const float interval = 1 / framesPerSecond;
    if (sinceSnapshot_ < interval) return;
    // A long frame takes one snapshot, however many intervals it spans: 0.25 seconds at an
    // interval of 0.1 leave 0.05.
    sinceSnapshot_ = std::fmod(sinceSnapshot_, interval);
    // The ranges overlap, so it copies from the back; from the front, the first snapshot would
    // overwrite all the others.
    std::copy_backward(points.begin(), points.end() - 1, points.end());
}

void RibbonTrail::draw(Batcher& batcher) {
    // A single row would make the share below a division by zero.
    if (color.a <= 0 || granularity < 2 || spline_.points.empty()) return;
    spline_.refresh();
    mesh_.clear();
    for (int row = 0; row < granularity; ++row) {
        const float share = static_cast<float>(row) / static_cast<float>(granularity - 1);
        const auto [center, across] = spline_.at(share);
        const Color fade = kWhite.withAlpha(lerp(1, tailOpacity, share));
        mesh_.addRow(std::array{Vertex{center + across / 2.0f, {0, share}, fade},
                                Vertex{center, {0.5f, share}, fade},
                                Vertex{center - across / 2.0f, {1, share}, fade}});
    }
    batcher.setSpace({});
    mesh_.draw(batcher, sprite, material, color);
    if (highlight) mesh_.draw(batcher, highlight, kAdditive, kWhite.withAlpha(color.a));
}

Spline::Point RibbonTrail::present() const {
    const Vec2 start = startPoint->worldPosition();
    const Vec2 end = endPoint->worldPosition();
    return {(start + end) / 2.0f, end - start};
}

} // namespace engine
