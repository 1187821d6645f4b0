/*
 * Implements the rectangle's two ways of storing its far sides, and the hit tests. The tests come
 * down to a few primitives: rectangles and points use Rect::overlaps, circles compare squared
 * distances, a segment against a circle uses the squared distance to its nearest point, and
 * crossings use the side of a line on which each end lies.
 */
#include "shell/util/shapes.h"

#include "shell/util/math.h"

#include <algorithm>

using engine::Vec2;

XYWH XYWH::sized(float x, float y, float w, float h) {
    XYWH rect;
    rect.x = x;
    rect.y = y;
    rect.setW(w);
    rect.setH(h);
    return rect;
}

// w_endX holds a width or a right edge, and isW tells which. With x = 10, setW(5) puts the right
// edge at 15, and moving x to 12 moves it to 17. After setXMax(15) the same move leaves the edge
// and shrinks the width to 3.
void XYWH::setW(float width) {
    w_endX = width;
    isW = true;
}

void XYWH::setH(float height) {
    h_endY = height;
    isH = true;
}

void XYWH::setXMax(float right) {
    w_endX = right;
    isW = false;
}

void XYWH::setYMax(float top) {
    h_endY = top;
    isH = false;
}

namespace QVRMath {
namespace {

float squaredDistanceToSegment(Vec2 a, Vec2 b, Vec2 point) {
    const float along = (b.x - a.x) * (point.x - a.x) + (b.y - a.y) * (point.y - a.y);
    // The nearest point is `a`. A segment of no length also ends here, before the division below.
    if (along <= 0) return getLen2(a, point);
    const float squaredLength = getLen2(a, b);
    if (along >= squaredLength) return getLen2(b, point);
    // Pythagoras: from (0,0) to (4,0) with the point (2,3), `along` is 8, and 13 - 64/16 leaves 9,
    // the square of distance 3.
    return getLen2(a, point) - along * along / squaredLength;
}

// Positive to the left of the line and negative to its right.
float sideOf(const Line& line, float x, float y) {
    return (line.x2 - line.x1) * (y - line.y1) - (line.y2 - line.y1) * (x - line.x1);
}

bool straddles(const Line& segment, const Line& line) {
    // The product is negative only when the ends lie strictly on opposite sides, so an end on the
    // line itself does not count.
    return sideOf(line, segment.x1, segment.y1) * sideOf(line, segment.x2, segment.y2) < 0;
}

} // namespace

bool Hit_SikakuSikaku(const XYWH& xywh, const XYWH& xywh2) {
    return xywh.rect().overlaps(xywh2.rect());
}

bool Hit_SikakuSikaku(const engine::Rect& a, const engine::Rect& b) {
    return a.overlaps(b);
}

bool Hit_SikakuTen(const engine::Rect& rect, Vec2 point) {
    // The point is passed as a rectangle of no size, so the edge rule stays that of overlaps.
    return rect.overlaps({point, point});
}

bool Hit_XYWHXYWH(float x1, float y1, float w1, float h1, float x2, float y2, float w2, float h2) {
    return Hit_SikakuSikaku(XYWH::sized(x1, y1, w1, h1), XYWH::sized(x2, y2, w2, h2));
}

bool Hit_XYWHXY(const XYWH& xywh, const XY& xy) {
    return Hit_SikakuTen(xywh.rect(), {xy.x, xy.y});
}

bool Hit_MaruMaru(float x1, float y1, float r1, float x2, float y2, float r2) {
    return getLen2(x1, y1, x2, y2) <= (r1 + r2) * (r1 + r2);
}

bool Hit_MaruMaru(const XYR& xyr1, float x2, float y2, float r2) {
    return Hit_MaruMaru(xyr1.x, xyr1.y, xyr1.r, x2, y2, r2);
}

bool Hit_MaruMaru(const XYR& xyr1, const XYR& xyr2) {
    return Hit_MaruMaru(xyr1, xyr2.x, xyr2.y, xyr2.r);
}

bool Hit_MaruMaru(std::span<const XYR> xyr1, float x2, float y2, float r2) {
    return std::ranges::any_of(xyr1, [=](const XYR& circle) { return Hit_MaruMaru(circle, x2, y2, r2); });
}

bool Hit_MaruTen(const XYR& xyr, const XY& xy) {
    // A point is a circle of radius 0, so one on the rim hits.
    return Hit_MaruMaru(xyr, xy.x, xy.y, 0);
}

bool Hit_SenMaru(const Line& line1, std::span<const XYR> xyra) {
    return std::ranges::any_of(xyra, [&](const XYR& circle) {
        return Hit_SenMaru(line1.x1, line1.y1, line1.x2, line1.y2, circle.x, circle.y, circle.r);
    });
}

bool Hit_SenMaru(float x1, float y1, float x2, float y2, float p, float q, float r) {
    return squaredDistanceToSegment({x1, y1}, {x2, y2}, {p, q}) < r * r;
}

bool Hit_SenSen(const Line& a, const Line& b) {
    // Both directions are needed: a segment can straddle the other's endless line beyond that
    // segment's ends.
    return straddles(a, b) && straddles(b, a);
}

void Hit_Kouten(const Line& a, const Line& b, XY& crossing) {
    const float atStart = sideOf(b, a.x1, a.y1);
    const float atEnd = sideOf(b, a.x2, a.y2);
    // Equal values mean parallel lines, or an `a` of no length, and would divide by zero below.
    if (atStart == atEnd) return;
    // For `a` from (0,0) to (4,0) and `b` from (1,-1) to (1,1) the values are 2 and -6, so the
    // share is 0.25 and the crossing is at x = 1.
    const float share = atStart / (atStart - atEnd);
    crossing = {engine::lerp(a.x1, a.x2, share), engine::lerp(a.y1, a.y2, share)};
}

} // namespace QVRMath
