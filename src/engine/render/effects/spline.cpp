/*
 * Finds points on a curve by share of its length: refresh() sums the straight distances between
 * neighbouring points, and at() looks up the segment in that table and bends it with the points on
 * either side.
 */
#include "engine/render/effects/spline.h"

#include <algorithm>

namespace engine {
namespace {

// Between `b` and `c`.
Vec2 catmullRom(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

} // namespace

void Spline::refresh() {
    distances_.assign(points.size(), 0);
    for (std::size_t i = 1; i < points.size(); ++i)
        distances_[i] = distances_[i - 1] + length(points[i].position - points[i - 1].position);
}

Spline::Point Spline::at(float share) const {
    if (points.empty()) return {};
    if (distances_.size() != points.size()) return points.front();
    const float distance = clamp01(share) * distances_.back();
    // Past this line `to` is at least 1, since the first distance is 0, and the divisor is above
    // zero. Distances 0, 2, 6 and share 0.5 give distance 3, `to` 2 and t 0.25.
    if (!(distance > 0)) return points.front();

    const auto to =
        static_cast<std::size_t>(std::ranges::lower_bound(distances_, distance) - distances_.begin());
    const float t = (distance - distances_[to - 1]) / (distances_[to] - distances_[to - 1]);
    // An end point stands in for the neighbour it lacks.
    const Point& a = points[to >= 2 ? to - 2 : 0];
    const Point& b = points[to - 1];
    const Point& c = points[to];
    const Point& d = points[std::min(to + 1, points.size() - 1)];
    return {catmullRom(a.position, b.position, c.position, d.position, t),
            catmullRom(a.normal, b.normal, c.normal, d.normal, t)};
}

} // namespace engine
