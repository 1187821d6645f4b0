// A smooth (Catmull-Rom) curve through control points, each with a normal, that is read by share of its
// length.
#pragma once

#include "engine/core/math.h"

#include <vector>

namespace engine {

class Spline {
public:
    struct Point {
        Vec2 position;
        Vec2 normal;
    };

    // Call refresh() after changing them.
    std::vector<Point> points;

    // Measures the curve.
    void refresh();
    // `share` is limited to 0..1. The normal is blended like the position, so it is not of unit length.
    // A curve with no length gives its first point, and one with no points zeros.
    Point at(float share) const;

private:
    std::vector<float> distances_; // of each point from the first
};

} // namespace engine
