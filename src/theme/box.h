// Where a piece of the interface goes in its parent, in canvas units.
//
// Distances are measured inward from the edges that a function names, so none is negative in an ordinary
// layout: topRight(32, 20, …) is 32 from the right and 20 from the top. An offset from a centre line runs
// rightward or upward. A box keeps to its edges when the parent is resized.
#pragma once

#include "engine/scene/node.h"

namespace theme {

using engine::Node;
using engine::Vec2;

// The margin inside a window's frame, and the usual space between neighbours.
inline constexpr float kMargin = 40;
inline constexpr float kGap = 16;

struct Box {
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 offsetMin;
    Vec2 offsetMax;
    Vec2 pivot{0.5f, 0.5f};

    // The same place, scaled, turned and resized about another point (see engine::anchor).
    Box pivotAt(Vec2 point) const;
    Box inset(float left, float top, float right, float bottom) const;
    // One of `count` equal slices side by side, from the left; or above one another, from the top.
    Box column(int index, int count, float gap = kGap) const;
    Box row(int index, int count, float gap = kGap) const;

    void applyTo(Node& node) const;
};

Box topLeft(float x, float y, float width, float height);
Box topRight(float x, float y, float width, float height);
Box bottomLeft(float x, float y, float width, float height);
Box bottomRight(float x, float y, float width, float height);
// Centred along that edge.
Box top(float y, float width, float height);
Box bottom(float y, float width, float height);
Box left(float x, float width, float height);
Box right(float x, float width, float height);
// With its centre at (x, y) from the parent's centre.
Box center(float x, float y, float width, float height);

// The whole parent, less margins.
Box fill(float margin = 0);
Box fill(float left, float top, float right, float bottom);
// As wide as the parent, less a margin on each side.
Box acrossTop(float y, float height, float margin = 0);
Box acrossBottom(float y, float height, float margin = 0);

// Deals out strips across the parent, from the top down.
struct Stack {
    float y = 0;
    float gap = kGap;
    float margin = 0;

    Box next(float height);
};

// An empty child in that place.
Node& area(Node& parent, std::string_view name, const Box& box);

} // namespace theme
