// Aim angles, distances, soft limits and curves on the plane. The hit tests are in shapes.h.
#pragma once

#include "engine/core/math.h"

#include <cmath>
#include <span>
#include <vector>

namespace QVRMath {

// The direction from the first point to the second, in radians from -pi to pi.
inline float getAim(float x1, float y1, float x2, float y2) {
    return std::atan2(y2 - y1, x2 - x1);
}
inline float getAim(engine::Vec2 p1, engine::Vec2 p2) {
    return getAim(p1.x, p1.y, p2.x, p2.y);
}
inline float getAim(float tx, float ty, engine::Vec2 p2) {
    return getAim(tx, ty, p2.x, p2.y);
}
inline float getAim(engine::Vec2 p1, float tx, float ty) {
    return getAim(p1.x, p1.y, tx, ty);
}

// The squared distance.
inline float getLen2(float x1, float y1, float x2, float y2) {
    return (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
}
inline float getLen2(engine::Vec2 p1, engine::Vec2 p2) {
    return getLen2(p1.x, p1.y, p2.x, p2.y);
}
inline float getLen2(engine::Vec2 p1, float x, float y) {
    return getLen2(p1.x, p1.y, x, y);
}
// The squared distance with a weight for each axis, which makes a test against it an ellipse.
float getLen2_daen(engine::Vec2 p1, engine::Vec2 p2, float ddx = 1.5f, float ddy = 1);

// The distance.
inline float GetLen(engine::Vec2 p1, engine::Vec2 p2) {
    return std::sqrt(getLen2(p1, p2));
}
inline float GetLen(engine::Vec2 p1, float x, float y) {
    return GetLen(p1, {x, y});
}

// The absolute difference.
template <class Number>
Number AdsSa(Number a, Number b) {
    return std::abs(a - b);
}

// Pulls a value below the line up toward it, or one above it down, by the share `power`.
void XUnder(float& X, float line1, float power);
void XOver(float& X, float line1, float power);

// The point at `t` of the Bezier curve from p1 to p2, with one to four control points.
float GetBezier(float p1, float c1, float p2, float t);
engine::Vec2 GetBezier(engine::Vec2 p1, engine::Vec2 c1, engine::Vec2 p2, float t);
engine::Vec2 GetBezier(engine::Vec2 p1, std::span<const engine::Vec2> controls, engine::Vec2 p2, float t);
// Points about a tenth of a quadratic curve's length apart, for moving along it at an even speed.
std::vector<engine::Vec2> GetBezier_TousokuList(engine::Vec2 p1, engine::Vec2 c1, engine::Vec2 p2);
// The point of such a list at the share `t`.
engine::Vec2 GetBezier_Tousoku(std::span<const engine::Vec2> list, float t);

} // namespace QVRMath
