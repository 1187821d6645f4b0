/*
 * Turns distances measured inward from named edges into anchors and offsets, which a node then
 * takes over. The engine's y axis points up, so distances from the top are negated on the way.
 * Boxes are plain values: insetting, slicing or changing the pivot returns a new one, and nothing
 * in the scene changes until a box is applied.
 */
#include "theme/box.h"

namespace theme {
namespace {

namespace anchor = engine::anchor;

// The box's own point `point` lies `offset` from the same point of the parent.
Box pinned(Vec2 point, Vec2 offset, Vec2 size) {
    // The box's low corner. topRight(32, 20, 100, 50) has point (1, 1) and offset (-32, -20), so
    // it spans (-132, -70) to (-32, -20).
    const Vec2 corner = offset - size * point;
    return {point, point, corner, corner + size};
}

// Slices along one axis, counted from the low end.
Box slice(const Box& whole, int axis, int index, int count, float gap) {
    // Both ends are fractions of the whole, so `count` must not be zero.
    const float from = static_cast<float>(index) / static_cast<float>(count);
    const float to = static_cast<float>(index + 1) / static_cast<float>(count);
    Box part = whole;
    part.anchorMin[axis] = engine::lerp(whole.anchorMin[axis], whole.anchorMax[axis], from);
    part.anchorMax[axis] = engine::lerp(whole.anchorMin[axis], whole.anchorMax[axis], to);
    // One gap is added to the whole before dividing and taken off each slice afterwards, so the
    // last slice ends at the whole's edge. Offsets 0 to 320 in three with a gap of 16 give 0 to
    // 96, 112 to 208 and 224 to 320.
    part.offsetMin[axis] = engine::lerp(whole.offsetMin[axis], whole.offsetMax[axis] + gap, from);
    part.offsetMax[axis] = engine::lerp(whole.offsetMin[axis], whole.offsetMax[axis] + gap, to) - gap;
    return part;
}

} // namespace

Box Box::pivotAt(Vec2 point) const {
    return {anchorMin, anchorMax, offsetMin, offsetMax, point};
}

Box Box::inset(float left, float top, float right, float bottom) const {
    // Negative distances enlarge the box. The pivot is kept.
    return {anchorMin, anchorMax, offsetMin + Vec2(left, bottom), offsetMax - Vec2(right, top), pivot};
}

Box Box::column(int index, int count, float gap) const {
    return slice(*this, 0, index, count, gap);
}

Box Box::row(int index, int count, float gap) const {
    // Slices count from the bottom and rows from the top, so row 0 of 3 is slice 2.
    return slice(*this, 1, count - 1 - index, count, gap);
}

void Box::applyTo(Node& node) const {
    node.setAnchors(anchorMin, anchorMax);
    node.setPivot(pivot);
    node.setOffsets(offsetMin, offsetMax);
}

Box topLeft(float x, float y, float width, float height) {
    return pinned(anchor::kTopLeft, {x, -y}, {width, height});
}

Box topRight(float x, float y, float width, float height) {
    return pinned(anchor::kTopRight, {-x, -y}, {width, height});
}

Box bottomLeft(float x, float y, float width, float height) {
    return pinned(anchor::kBottomLeft, {x, y}, {width, height});
}

Box bottomRight(float x, float y, float width, float height) {
    return pinned(anchor::kBottomRight, {-x, y}, {width, height});
}

Box top(float y, float width, float height) {
    return pinned(anchor::kTop, {0, -y}, {width, height});
}

Box bottom(float y, float width, float height) {
    return pinned(anchor::kBottom, {0, y}, {width, height});
}

Box left(float x, float width, float height) {
    return pinned(anchor::kLeft, {x, 0}, {width, height});
}

Box right(float x, float width, float height) {
    return pinned(anchor::kRight, {-x, 0}, {width, height});
}

Box center(float x, float y, float width, float height) {
    return pinned(anchor::kCenter, {x, y}, {width, height});
}

Box fill(float margin) {
    return fill(margin, margin, margin, margin);
}

Box fill(float left, float top, float right, float bottom) {
    // The far edges are negated, so a positive margin moves all four edges inward and a negative
    // one reaches beyond the parent.
    return {anchor::kBottomLeft, anchor::kTopRight, {left, bottom}, {-right, -top}};
}

Box acrossTop(float y, float height, float margin) {
    // With y 10 and height 40 the strip's vertical offsets are -50 and -10.
    return {anchor::kTopLeft, anchor::kTopRight, {margin, -y - height}, {-margin, -y}};
}

Box acrossBottom(float y, float height, float margin) {
    return {anchor::kBottomLeft, anchor::kBottomRight, {margin, y}, {-margin, y + height}};
}

Box Stack::next(float height) {
    Box strip = acrossTop(y, height, margin);
    // From y 0 with a gap of 16, heights 50 and 30 give strips at 0 and 66, and leave y at 112.
    y += height + gap;
    return strip;
}

Node& area(Node& parent, std::string_view name, const Box& box) {
    Node& node = parent.addChild(name);
    box.applyTo(node);
    return node;
}

} // namespace theme
