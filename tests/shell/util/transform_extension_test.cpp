/*
 * Checks that setting one edge or one world axis of a node leaves its other values alone.
 */
#include "shell/util/transform_extension.h"
#include "support/world_test.h"

using engine::Vec2;
using TransformExtensionTest = WorldTest;

TEST_F(TransformExtensionTest, MovingTheTopEdgeLeavesTheOtherEdges) {
    root.setSizeDelta({400, 600});
    engine::Node& block = root.addChild("Block").stretch(10, 115, 20, 30);
    // The distance from the top is given as a positive number and stored negated, so 215 becomes
    // -215.
    TransformExtension::SetOffSetMaxY(block, 215);
    EXPECT_EQ(block.offsetMin(), Vec2(10, 30));
    EXPECT_EQ(block.offsetMax(), Vec2(-20, -215));
}

TEST_F(TransformExtensionTest, OneWorldAxisIsSetThroughAScaledParent) {
    engine::Node& parent = root.addChild("Parent");
    parent.setPosition({100, 50});
    parent.setScale({-2, 2});
    engine::Node& child = parent.addChild("Child");
    child.setPosition({5, 7});
    // The parent turns local x into 100 - 2 * x, so world 0 needs a local 50.
    TransformExtension::SetPosX(child, 0);
    EXPECT_EQ(child.position(), Vec2(50, 7));
}
