// The plain shapes with which skills and enemies find each other, and the hit tests between them.
// Nothing here allocates or takes a square root, since the tests run for every pair in every frame.
#pragma once

#include "engine/core/math.h"

#include <span>

// A point.
struct XY {
    float x = 0;
    float y = 0;
};

// A circle.
struct XYR {
    float x = 0;
    float y = 0;
    float r = 0;
};

// A segment.
struct Line {
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;
};

// An upright rectangle with its lower left corner at (x, y). It remembers how it was filled: moving the
// corner keeps a size that was set, and keeps a far edge that was set.
class XYWH {
public:
    static XYWH sized(float x, float y, float w, float h);

    float w() const { return isW ? w_endX : w_endX - x; }
    float h() const { return isH ? h_endY : h_endY - y; }
    float xMax() const { return isW ? x + w_endX : w_endX; }
    float yMax() const { return isH ? y + h_endY : h_endY; }
    float xC() const { return x + w() / 2; }
    float yC() const { return y + h() / 2; }
    engine::Rect rect() const { return {{x, y}, {xMax(), yMax()}}; }

    void setW(float width);
    void setH(float height);
    void setXMax(float right);
    void setYMax(float top);

    float x = 0;
    float y = 0;

private:
    bool isW = false;
    bool isH = false;
    float w_endX = 0;
    float h_endY = 0;
};

// Sikaku is a rectangle, maru a circle, sen a segment and ten a point.
namespace QVRMath {

// Rectangles that only touch do not hit, nor does a point on the edge.
bool Hit_SikakuSikaku(const XYWH& xywh, const XYWH& xywh2);
bool Hit_SikakuSikaku(const engine::Rect& a, const engine::Rect& b);
bool Hit_SikakuTen(const engine::Rect& rect, engine::Vec2 point);
bool Hit_XYWHXYWH(float x1, float y1, float w1, float h1, float x2, float y2, float w2, float h2);
bool Hit_XYWHXY(const XYWH& xywh, const XY& xy);

// Circles that touch do hit. A list hits when any of its circles does.
bool Hit_MaruMaru(float x1, float y1, float r1, float x2, float y2, float r2);
bool Hit_MaruMaru(const XYR& xyr1, float x2, float y2, float r2);
bool Hit_MaruMaru(const XYR& xyr1, const XYR& xyr2);
bool Hit_MaruMaru(std::span<const XYR> xyr1, float x2, float y2, float r2);
bool Hit_MaruTen(const XYR& xyr, const XY& xy);

// A segment that only touches a circle does not hit it.
bool Hit_SenMaru(const Line& line1, std::span<const XYR> xyra);
bool Hit_SenMaru(float x1, float y1, float x2, float y2, float p, float q, float r);

// Whether two segments cross.
bool Hit_SenSen(const Line& a, const Line& b);
// Writes where the two endless lines cross; parallel lines write nothing.
void Hit_Kouten(const Line& a, const Line& b, XY& crossing);

} // namespace QVRMath
