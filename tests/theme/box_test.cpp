/*
 * Checks where boxes of each kind end up once their parent gets its size.
 */
#include "support/world_test.h"
#include "theme/box.h"

using namespace theme;
using BoxTest = WorldTest;

TEST_F(BoxTest, LandsWhereItSaysInAParentThatIsResizedLater) {
    struct Case {
        const char* name;
        Box box;
        Vec2 min, max;
    };
    // Expected corners are measured from the centre of a 600 by 400 parent. For the first, the
    // right edge is 300 - 10 = 290 and the top 200 - 20 = 180. The column is (580 - 2 × 20) / 3 =
    // 180 wide.
    const Case cases[] = {
        {"corner", topRight(10, 20, 100, 50), {190, 130}, {290, 180}},
        {"pivot", bottomLeft(10, 20, 100, 50).pivotAt(engine::anchor::kTop), {-290, -180}, {-190, -130}},
        {"strip", acrossTop(30, 40, 50), {-250, 130}, {250, 170}},
        {"stretched column", fill(10).column(2, 3, 20), {110, -190}, {290, 190}},
        {"fixed row", center(0, 0, 100, 110).row(0, 2, 10), {-50, 5}, {50, 55}},
    };
    for (const Case& expected : cases) {
        Node& parent = root.addChild("Parent");
        const Node& node = area(parent, "Box", expected.box);
        // Sized only after the box is made, so the box has to follow its parent.
        parent.setSizeDelta({600, 400});
        const engine::Rect rect = node.toWorld().bounds(node.rect());
        EXPECT_LT(engine::length(rect.min - expected.min), 0.01f) << expected.name;
        EXPECT_LT(engine::length(rect.max - expected.max), 0.01f) << expected.name;
    }
}
