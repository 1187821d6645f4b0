/*
 * Pins down the plane geometry and the curves with values that can be worked out by hand. Most of
 * the shape checks sit right on a border, where changing a comparison between strict and inclusive
 * would show.
 */
#include "shell/util/easing.h"
#include "shell/util/math.h"
#include "shell/util/shapes.h"

#include <gtest/gtest.h>

using namespace QVRMath;

TEST(Shapes, ARectangleKeepsWhicheverOfSizeAndEdgeWasSet) {
    XYWH rect;
    // The right edge is set first and stays at 5, so x = 2 gives width 3 and centre 3.5. Once the
    // width is set to 4, that is what stays, and x = 3 moves the edge to 7.
    rect.setXMax(5);
    rect.x = 2;
    EXPECT_EQ(rect.w(), 3);
    EXPECT_EQ(rect.xC(), 3.5f);
    rect.setW(4);
    rect.x = 3;
    EXPECT_EQ(rect.xMax(), 7);
}

TEST(Shapes, OnlyCirclesHitByTouching) {
    const XYR circles[] = {{50, 50, 1}, {0, 0, 1}};
    // Centres 2 apart with radii 1 and 1 just touch, which counts for circles but not for
    // rectangles or for a line at the rim.
    EXPECT_TRUE(Hit_MaruMaru(circles, 2, 0, 1));
    EXPECT_FALSE(Hit_MaruMaru(circles, 2.001f, 0, 1));
    EXPECT_FALSE(Hit_XYWHXYWH(0, 0, 2, 2, 2, 0, 2, 2));
    EXPECT_TRUE(Hit_XYWHXYWH(0, 0, 2, 2, 1.9f, 1.9f, 2, 2));
    EXPECT_FALSE(Hit_SenMaru({-4, 1, 4, 1}, circles));
    EXPECT_TRUE(Hit_SenMaru({-4, 0.9f, 4, 0.9f}, circles));
    EXPECT_FALSE(Hit_SenMaru({2, 0, 4, 0}, circles)) << "the circle lies behind the start";
    EXPECT_FALSE(Hit_SenMaru({4, 0, 2, 0}, circles)) << "the circle lies beyond the end";
    EXPECT_TRUE(Hit_SenMaru({0.5f, 0, 0.5f, 0}, circles));
}

TEST(Shapes, LinesCrossBeyondTheirSegments) {
    const Line upright{2, 0, 2, 1};
    XY crossing;
    Hit_Kouten({0, 0, 4, 4}, upright, crossing);
    // A parallel line has no crossing and must leave the earlier result, (2, 2), as it was.
    Hit_Kouten({7, 0, 7, 4}, upright, crossing);
    EXPECT_EQ(crossing.x, 2);
    EXPECT_EQ(crossing.y, 2);
    EXPECT_FALSE(Hit_SenSen({0, 0, 4, 4}, upright));
    EXPECT_TRUE(Hit_SenSen({0, 0, 4, 1}, upright));
}

TEST(Curves, SoftLimitsPullOnlyFromTheirOwnSide) {
    float value = 2;
    XOver(value, 10, 0.5f);
    // The gap from 2 up to 10 is 8, a quarter of which lifts the value to 4. The next call takes
    // half of the 2 above its limit, which gives 3.
    XUnder(value, 10, 0.25f);
    EXPECT_EQ(value, 4);
    XOver(value, 2, 0.5f);
    EXPECT_EQ(value, 3);
}

TEST(Curves, PassThroughTheirKnownPoints) {
    // Halfway, the curve has covered 1 - 0.5 * 0.5 = 0.75 of the way from 10 to 14.
    EXPECT_EQ(EasingMath::OutQuad(1, 2, 14, 10), 13);
    EXPECT_EQ(EasingMath::InQuint(1, 2, 42, 10), 11);
    EXPECT_EQ(EasingMath::OutQuad(4, 2, 14, 10), 10) << "runs on past its end";
    const engine::Vec2 controls[] = {{0, 8}, {8, 8}};
    // At one half the weights are 1, 3, 3 and 1 eighths: x is (24 + 8) / 8 = 4 and y is (24 + 24)
    // / 8 = 6.
    EXPECT_EQ(GetBezier({0, 0}, controls, {8, 0}, 0.5f), engine::Vec2(4, 6));
    const auto even = GetBezier_TousokuList({0, 0}, {0, 0}, {100, 0});
    EXPECT_NEAR(GetBezier_Tousoku(even, 0.5f).x, 50, 5);
    EXPECT_EQ(GetBezier_Tousoku(even, 1).x, 100);
}
