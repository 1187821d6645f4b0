/*
 * Works out weighted distances, soft limits and Bezier curves. For even speed,
 * GetBezier_TousokuList measures a quadratic curve by short chords and lists points at nearly
 * equal distances; GetBezier_Tousoku then picks from that list by share, without blending between
 * neighbours.
 */
#include "shell/util/math.h"

#include <algorithm>
#include <array>
#include <cassert>

using engine::Vec2;

namespace QVRMath {
namespace {

constexpr std::size_t kMostControlPoints = 4;
constexpr int kEvenStretches = 10;
constexpr int kWalkingSteps = 40;

float pulledToward(float value, float line, float power) {
    // Power 0 keeps the value and 1 lands on the line; 10 toward 20 with power 0.25 gives 12.5.
    return line * power + value * (1 - power);
}

} // namespace

float getLen2_daen(Vec2 p1, Vec2 p2, float ddx, float ddy) {
    const Vec2 gap = p2 - p1;
    // The weights apply to the squared gaps: a gap of (2, 3) with weights 1.5 and 1 gives 6 + 9 =
    // 15.
    return gap.x * gap.x * ddx + gap.y * gap.y * ddy;
}

void XUnder(float& X, float line1, float power) {
    if (X < line1) X = pulledToward(X, line1, power);
}

void XOver(float& X, float line1, float power) {
    if (X > line1) X = pulledToward(X, line1, power);
}

float GetBezier(float p1, float c1, float p2, float t) {
    return engine::lerp(engine::lerp(p1, c1, t), engine::lerp(c1, p2, t), t);
}

Vec2 GetBezier(Vec2 p1, Vec2 c1, Vec2 p2, float t) {
    return {GetBezier(p1.x, c1.x, p2.x, t), GetBezier(p1.y, c1.y, p2.y, t)};
}

Vec2 GetBezier(Vec2 p1, std::span<const Vec2> controls, Vec2 p2, float t) {
    assert(controls.size() <= kMostControlPoints);
    // The copy ends just behind the last control point, which is where p2 goes.
    std::array<Vec2, kMostControlPoints + 2> points{p1};
    *std::ranges::copy(controls, points.begin() + 1).out = p2;
    // Each pass blends neighbours into one point fewer, until one is left. Going upward is safe in
    // place, as points[i + 1] still holds the previous pass's value.
    for (std::size_t count = controls.size() + 1; count > 0; --count)
        for (std::size_t i = 0; i < count; ++i)
            points[i] = engine::lerp(points[i], points[i + 1], t);
    return points[0];
}

std::vector<Vec2> GetBezier_TousokuList(Vec2 p1, Vec2 c1, Vec2 p2) {
    const auto at = [&](int step, int steps) { return GetBezier(p1, c1, p2, float(step) / float(steps)); };
    float length = 0;
    for (int step = 0; step < kEvenStretches; ++step)
        length += GetLen(at(step, kEvenStretches), at(step + 1, kEvenStretches));

    const float stretch = length / kEvenStretches;
    std::vector<Vec2> points{p1};
    float walked = 0;
    for (int step = 1; step <= kWalkingSteps; ++step) {
        walked += GetLen(at(step - 1, kWalkingSteps), at(step, kWalkingSteps));
        // The last step adds its point however short the remaining stretch is, so the list reaches
        // the curve's end.
        if (walked < stretch && step < kWalkingSteps) continue;
        points.push_back(at(step, kWalkingSteps));
        // Carries the overshoot into the next stretch, so that the errors do not add up.
        walked -= stretch;
    }
    return points;
}

Vec2 GetBezier_Tousoku(std::span<const Vec2> list, float t) {
    const auto index = engine::toInt<std::size_t>(engine::clamp01(t) * static_cast<float>(list.size()));
    // A share of 1 gives an index one past the end, which is held to the last point.
    return list[std::min(index, list.size() - 1)];
}

} // namespace QVRMath
