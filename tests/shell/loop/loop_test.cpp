/*
 * Runs the per-frame machinery on a small node tree: work posted from another thread, timers and
 * tweens bound to nodes, and a pool of reusable objects. GeneralUPDMana is added to the root
 * first, then the tests advance the world by frames or by exact steps. Callbacks append letters to
 * a diary, which shows what ran, how often and in what order.
 */
#include "engine/render/sprite_renderer.h"
#include "shell/loop/main_thread_queue.h"
#include "shell/loop/pools.h"
#include "shell/loop/timers.h"
#include "shell/loop/tween_shapes.h"
#include "support/log_capture.h"
#include "support/world_test.h"

#include <thread>

using engine::Node;
using engine::Vec2;

namespace {

class UpdateLoop : public WorldTest {
protected:
    UpdateLoop() { root.add<GeneralUPDMana>(); }

    engine::Action note(char letter) {
        return [this, letter] { diary += letter; };
    }

    Node& node = root.addChild("node");
    std::string diary;
};

TEST_F(UpdateLoop, PostedWorkRunsOnceInTheNextFrameWhateverFails) {
    const LogCapture log;
    LogCapture::expectEscapedException();
    QVRUpdate::Init();
    std::thread([this] {
        // Two posts with the same owner in one frame leave a single "a". The throwing entry must
        // not keep the one behind it from running, and what that one posts waits for a later
        // frame, since the diary still reads "a" after the first.
        QVRUpdate::AddMainThreadRunFunction(note('a'), this);
        QVRUpdate::AddMainThreadRunFunction(note('a'), this);
        QVRUpdate::AddMainThreadRunFunction([] { throw std::runtime_error("broken"); });
        QVRUpdate::AddMainThreadRunFunction([this] { QVRUpdate::AddMainThreadRunFunction(note('b'), this); });
    }).join();
    runFrames(1);
    EXPECT_EQ(diary, "a");
    runFrames(2);
    EXPECT_EQ(diary, "ab");
}

TEST_F(UpdateLoop, TimersEndExactlyAndMayStartOthers) {
    VyoUpdate::Scale(node, 0.3f, 0.05f).SetEase(engine::Ease::InQuart).OnComplete([this] {
        // Kill runs inside the completion callback, so it must spare the delay started right after
        // it and leave the scale at exactly 0.3.
        VyoUpdate::Kill(node);
        VyoUpdate::DelayFunc(node, 0.5f, note('a'));
    });
    runSeconds(1);
    EXPECT_EQ(node.scale(), Vec2(0.3f, 0.3f));
    EXPECT_EQ(diary, "a");
}

TEST_F(UpdateLoop, TimersStopSilentlyWhenSwitchedOffKilledOrOrphaned) {
    auto& sprite = root.addChild("sprite").add<engine::SpriteRenderer>();
    Node& owner = root.addChild("owner");
    VyoUpdate::ScaleY(node, 0, 0.5f).OnComplete(note('a'));
    VyoUpdate::DelayFunc(node, 0.5f, note('b'));
    VyoUpdate::Fead(sprite, 0, 0.5f).OnComplete(note('c'));
    VyoUpdate::DelayFunc(owner, 0.5f, note('d'));
    // A single step to the exact middle of the 0.5 second timers, so the stopped values below are
    // exactly one half.
    world.step(0.25);
    node.setActive(false);
    VyoUpdate::Kill(sprite);
    owner.destroy();
    runSeconds(1);
    EXPECT_EQ(diary, "b") << "only a timer that is not bound outlasts the switch";
    EXPECT_EQ(node.scale(), Vec2(1, 0.5f));
    EXPECT_EQ(sprite.color.a, 0.5f);
}

TEST_F(UpdateLoop, AJumpHopsOnTopOfItsRise) {
    QVREaser::LocalJump(node, {100, 40}, 60, 0.5f);
    world.step(0.25);
    // At half time x is half way, but the rise has already made 30 of its 40, and the full hop of
    // 60 comes on top. At the end the hop adds nothing.
    EXPECT_EQ(node.position(), Vec2(50, 30 + 60));
    world.step(0.25);
    EXPECT_EQ(node.position(), Vec2(100, 40));
}

struct Spark : PoolObjMana<Spark> {
    void AllReturnOne() override { ReturnPool(); }
};

TEST_F(UpdateLoop, EachReuseStartsThePoolsSearchOnePlaceOn) {
    const Template<Spark> pattern{
        &node, [](Node& parent) -> Spark& { return parent.addChild("spark").add<Spark>(); }};
    for (int i = 0; i < 4; ++i)
        Spark::GetObj(pattern);
    const auto& all = Spark::GetList();
    all[3]->ReturnPool();
    EXPECT_EQ(&Spark::GetObj(pattern), all[3]);
    Spark::AllReturn();
    // The earlier reuse of place 3 moved the start of the search from 0 to 1. Had it moved to the
    // place after the one found, it would have wrapped round to 0.
    EXPECT_EQ(&Spark::GetObj(pattern), all[1]);

    // The sparks are children of this node, so destroying it must empty the pool, which is shared
    // through static calls. Two reuses had moved the search start to 2, and the next pool has to
    // begin at 0 again.
    node.destroy();
    runFrames(1);
    EXPECT_EQ(Spark::GetPoolCount(), 0);

    // The pool of a scene made afterwards, as a second game's is, hands out its members as the first did.
    const Template<Spark> next{&root.addChild("next"),
                               [](Node& parent) -> Spark& { return parent.addChild("spark").add<Spark>(); }};
    for (int i = 0; i < 3; ++i)
        Spark::GetObj(next);
    Spark::AllReturn();
    EXPECT_EQ(&Spark::GetObj(next), Spark::GetList()[0]);
}

} // namespace
