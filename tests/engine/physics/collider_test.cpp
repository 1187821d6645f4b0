/*
 * Tests contact reports between two colliders that both start at the origin and so overlap from
 * the first frame. The target listens for the blade's kind and counts entries, and newEntries()
 * runs a few frames and hands back the count. Parents, shapes and switches are then changed to see
 * when a new entry is due.
 */
#include "engine/physics/collider.h"
#include "support/world_test.h"

using namespace engine;

namespace {

class Colliders : public WorldTest {
protected:
    Colliders() {
        target.setBox({10, 10});
        blade.setCircle(5);
        target.onEnter({kBlade}, [this](Collider&) { ++entries; });
    }

    int newEntries() {
        runFrames(3);
        // Reading also resets the count, so each call covers its own three frames.
        return std::exchange(entries, 0);
    }

    static constexpr int kTarget = 0;
    static constexpr int kBlade = 1;
    Node& arm = root.addChild("arm");
    Collider& blade = arm.addChild("blade").add<Collider>(kBlade);
    Collider& target = root.addChild("target").add<Collider>(kTarget);
    int entries = 0;
};

TEST_F(Colliders, AContactIsReportedOnceAndAgainAfterEitherIsSwitchedOn) {
    // Overlaps both others, but is of a kind the target does not listen for.
    root.addChild("ignored").add<Collider>(kTarget).setCircle(50);
    EXPECT_EQ(newEntries(), 1);
    EXPECT_EQ(newEntries(), 0);
    for (Collider* collider : {&blade, &target}) {
        collider->setEnabled(false);
        collider->setEnabled(true);
        EXPECT_EQ(newEntries(), 1);
    }
}

TEST_F(Colliders, ShapesFollowTurnedAndMirroredParents) {
    blade.setPolygon({{0, 0}, {50, 0}, {0, 50}});
    target.node().setPosition({-70, 70});
    arm.setScale({-2, 2});
    // The mirrored, doubled triangle has corners (0, 0), (-100, 0) and (0, 100). At x = -70 its
    // long side is at y = 30, well below the target at 70. Turned by 45 degrees, a corner lands
    // near (-70.7, 70.7), on the target.
    EXPECT_EQ(newEntries(), 0) << "inside the bounds, but beyond the long side";
    arm.setRotation(45);
    EXPECT_EQ(newEntries(), 1);
}

TEST_F(Colliders, AHandlerMaySwitchItsOwnColliderOffAndTheOtherSideStillHears) {
    target.onEnter({kBlade}, [this](Collider&) { target.setEnabled(false); });
    blade.onEnter({kTarget}, [this](Collider& other) { entries += &other == &target; });
    EXPECT_EQ(newEntries(), 1);
}

} // namespace
