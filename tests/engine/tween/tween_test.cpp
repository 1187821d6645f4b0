/*
 * Drives tweens by stepping a test world's clock and compares positions, rotations and the order
 * of callbacks. Callbacks append letters to a shared diary, so one string shows which ran, how
 * often and in what order. Exact comparisons use steps such as 0.125 that binary fractions hold
 * without rounding. Sequences are also advanced by a single long step, which has to give the same
 * result as many short ones.
 */
#include "engine/tween/tween.h"
#include "support/world_test.h"

#include <cmath>

using namespace engine;

namespace {

class Tweens : public WorldTest {
protected:
    Node& node = root.addChild("node");
    std::string diary;
    // The action captures the fixture by pointer and adds its letter when it is run, not when it
    // is made.
    Action note(char letter) {
        return [this, letter] { diary += letter; };
    }
};

TEST(Ease, EveryCurveRunsFromZeroToOneWithNoJump) {
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        float last = 0;
        for (int step = 0; step <= 1000; ++step) {
            const float now = eased(static_cast<Ease>(i), static_cast<float>(step) / 1000);
            // The exchange stores the new value while handing back the old one. As last starts at
            // 0, the first step also checks that the curve begins near 0, and after the loop last
            // holds the value at 1.
            ASSERT_LT(std::abs(now - std::exchange(last, now)), 0.05f) << "ease " << i << " at " << step;
        }
        EXPECT_EQ(last, 1);
    }
    // Worked values: 1 - 0.5 * 0.5 = 0.75, and 4 * 0.25 cubed = 0.0625. OutBack passes its goal,
    // reaching about 1.1 before it settles.
    EXPECT_FLOAT_EQ(eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(eased(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_NEAR(eased(Ease::OutBack, 0.58f), 1.1f, 0.001f);
}

TEST_F(Tweens, TheStartIsReadWhenTheDelayEndsAndTheOtherAxisIsLeftAlone) {
    node.setActive(false);
    tween::moveX(node, 10, 0.25f).relative().delay(0.25f).loops(3, Loop::Yoyo);
    world.step(0.125);
    // This move falls inside the delay, so the tween must start from 100 and not from 0. Its three
    // legs then run 100 to 110, back, and to 110 again, where it rests. The node is inactive
    // throughout, which does not stop it.
    node.setPosition({100, 7});
    for (const float x : {100.0f, 105.0f, 110.0f, 105.0f, 100.0f, 105.0f, 110.0f, 110.0f}) {
        world.step(0.125);
        EXPECT_EQ(node.position(), Vec2(x, 7));
    }
    EXPECT_FALSE(tween::isRunning(node));
}

TEST_F(Tweens, RotationTakesTheShortWayOrTheWholeWay) {
    Node& other = root.addChild("other");
    // From 0 the short way to 340 is 20 degrees backwards, so halfway reads 350. The whole way has
    // covered 170 by then.
    tween::rotate(node, 340, 0.5f);
    tween::rotateWhole(other, 340, 0.5f);
    world.step(0.25);
    EXPECT_FLOAT_EQ(node.rotation(), 350);
    EXPECT_FLOAT_EQ(other.rotation(), 170);
}

TEST_F(Tweens, ShakesEndWhereTheyBegan) {
    node.setRotation(160);
    tween::shakeRotation(node, 0.45f, 13, 10, 90, true);
    // The punch waits 0.5 s, longer than the 0.45 s shake, so the rotation it starts from and
    // returns to is the 160 that the shake has restored.
    tween::punchRotation(node, 18, 1, 5, 1).delay(0.5f);
    runFrames(34);
    EXPECT_GT(node.rotation(), 170);
    runSeconds(1);
    EXPECT_FLOAT_EQ(node.rotation(), 160);
}

TEST_F(Tweens, OneLongFrameSkipsNothingInASequence) {
    // Entries play by start time, and those with equal starts in the order added. The move ending
    // in "c" and the call "b" both start at 0, so in one long step the move plays to its end
    // before "b" runs.
    tween::sequence(root)
        .appendCall(note('a'))
        .append(tween::moveX(node, 10, 0.1f).onComplete(note('c')))
        .join(tween::moveY(node, 5, 0.05f))
        .appendWait(0.03f)
        .append(tween::moveX(node, 1, 0.07f).relative())
        .appendCall(note('d'))
        .insertCall(0, note('b'))
        .onComplete(note('e'));
    // Tweens inside a sequence belong to it, so killing those of the node leaves them running. The
    // relative move starts from the 10 that the first one reached, giving 11.
    tween::kill(node);
    world.step(0.3);
    EXPECT_EQ(diary, "acbde");
    EXPECT_EQ(node.position(), Vec2(11, 5));
}

TEST_F(Tweens, ALoopingSequencePlaysItsCallsEachTime) {
    tween::sequence(node)
        .appendCall(note('a'))
        .append(tween::moveX(node, 8, 0.25f))
        .appendCall(note('b'))
        .loops(2);
    // One pass lasts 0.25 s, so 0.3125 s is a quarter into the second pass: x started from 0 again
    // and stands at 2 of 8.
    world.step(0.3125);
    EXPECT_EQ(node.position().x, 2);
    runSeconds(1);
    EXPECT_EQ(diary, "abab");
}

TEST_F(Tweens, ACallbackMayKillCompleteAndStartTweensOfItsOwnTarget) {
    // The zero-length move ends in the first frame. Its callback completes the other move, which
    // writes "b", and then kills what is left before it queues "c". A tween started inside a
    // callback waits for the next frame, so "c" is not in the diary yet.
    const Tween first = tween::moveX(node, 10, 0).onComplete([this] {
        diary += 'a';
        tween::complete(node);
        tween::kill(node);
        tween::after(node, 0, note('c'));
    });
    tween::moveY(node, 20, 9).onUpdate([this] { tween::complete(node); }).onComplete(note('b'));
    runFrames(1);
    EXPECT_EQ(diary, "ab");
    EXPECT_EQ(node.position(), Vec2(10, 20));

    tween::after(node, 0, note('d'));
    // This handle names a tween that has already ended. Killing it must not touch the newer tweens
    // on the same node.
    first.kill();
    runFrames(1);
    EXPECT_EQ(diary, "abcd");
}

TEST_F(Tweens, TheyDieSilentlyWithTheirTarget) {
    tween::moveX(node, 10, 0.1f).onComplete(note('a'));
    // The sequence itself belongs to the root, which lives on. It still ends without calling "b",
    // because one of its steps has lost its target.
    tween::sequence(root).appendWait(0.05f).append(tween::scale(node, 2, 0.1f)).appendCall(note('b'));
    node.destroy();
    runSeconds(1);
    EXPECT_EQ(diary, "");
    EXPECT_FALSE(tween::isRunning(root));
}

} // namespace
