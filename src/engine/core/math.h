// Two-dimensional geometry and the few numeric rules that the whole game shares.
// World y points up, and angles turn counter-clockwise.
#pragma once

#include <glm/vec2.hpp>

#include <limits>

namespace engine {

using Vec2 = glm::vec2;

inline constexpr float kPi = 3.14159274f;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr float kRadiansToDegrees = 57.29578f;

// NaN gives 0.
constexpr float clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

// Goes on past both ends when `share` is outside 0..1.
constexpr float lerp(float from, float to, float share) {
    return from + (to - from) * share;
}
inline Vec2 lerp(Vec2 from, Vec2 to, float share) {
    return from + (to - from) * share;
}

// Truncates toward zero. A value out of range gives the nearest limit, and NaN gives 0.
template <class Integer = int>
constexpr Integer toInt(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) return 0;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}
int ceilToInt(double value);
// Halves go to the even neighbour.
int roundToInt(double value);

float length(Vec2 vector);
// The zero vector stays zero.
Vec2 normalized(Vec2 vector);
Vec2 rotated(Vec2 vector, float degrees);
// The shortest turn between two angles, in -180..180.
float shortestTurn(float fromDegrees, float toDegrees);

struct Rect {
    Vec2 min;
    Vec2 max;

    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    // Inside out when the two do not meet.
    Rect intersection(const Rect& other) const;

    friend bool operator==(const Rect&, const Rect&) = default;
};

// A map from one plane to another: where the two unit axes and the origin land.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    // Scales, then turns, then moves.
    static Affine from(Vec2 position, float degrees, Vec2 scale);

    Vec2 vector(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
    Vec2 point(Vec2 p) const {
        return {xAxis.x * p.x + yAxis.x * p.y + origin.x, xAxis.y * p.x + yAxis.y * p.y + origin.y};
    }
    float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    // The smallest upright rectangle round the mapped one.
    Rect bounds(const Rect& rect) const;
    // A collapsed map has no inverse; its stand-in sends every point to the origin.
    Affine inverse() const;

    friend Affine operator*(const Affine& outer, const Affine& inner) {
        return {outer.vector(inner.xAxis), outer.vector(inner.yAxis), outer.point(inner.origin)};
    }
};

} // namespace engine
