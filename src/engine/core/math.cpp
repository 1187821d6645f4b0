/*
 * Does the rounding, vector and affine arithmetic behind the header. Integer results go through
 * toInt(), so they saturate instead of overflowing. Very short vectors and collapsed maps give
 * zeros in place of a division by almost nothing.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace engine {

int ceilToInt(double value) {
    return toInt(std::ceil(value));
}

int roundToInt(double value) {
    return toInt(std::nearbyint(value));
}

float length(Vec2 vector) {
    return std::sqrt(vector.x * vector.x + vector.y * vector.y);
}

Vec2 normalized(Vec2 vector) {
    constexpr float kShortest = 1e-5f;
    const float size = length(vector);
    return size > kShortest ? vector / size : Vec2{};
}

Vec2 rotated(Vec2 vector, float degrees) {
    return Affine::from({}, degrees, {1, 1}).vector(vector);
}

float shortestTurn(float fromDegrees, float toDegrees) {
    // Takes off the nearest multiple of 360: from 350 to 10 the difference of -340 becomes 20.
    return std::remainder(toDegrees - fromDegrees, 360.0f);
}

Rect Rect::intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Affine Affine::from(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(degrees * kDegreesToRadians);
    const float sine = std::sin(degrees * kDegreesToRadians);
    return {{cosine * scale.x, sine * scale.x}, {-sine * scale.y, cosine * scale.y}, position};
}

Rect Affine::bounds(const Rect& rect) const {
    const Vec2 center = point(rect.center());
    const Vec2 half = rect.size() * 0.5f;
    // Absolute values give the furthest extent without mapping four corners. A 2 by 4 rectangle
    // turned by 90 degrees has half {1, 2} and reach {2, 1}. They also turn an inside-out
    // rectangle the right way round, so test for emptiness before mapping.
    const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                     std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
    return {center - reach, center + reach};
}

Affine Affine::inverse() const {
    const float area = determinant();
    if (!std::isnormal(area)) return {{}, {}, {}};
    Affine result{{yAxis.y / area, -xAxis.y / area}, {-yAxis.x / area, xAxis.x / area}, {}};
    // Must follow the axes, which vector() uses. For scale 2 and origin {6, 0} the inverse has
    // scale 0.5 and origin {-3, 0}.
    result.origin = -result.vector(origin);
    return result;
}

} // namespace engine
