/*
 * Runs a small node tree for a counted number of frames and compares what its components noted
 * with the exact sequence expected. Witness components append to one shared text, and read() hands
 * that text out and empties it, so a check covers just what happened since the last read. The
 * later tests leave the diary aside and check the handling of exceptions, the fixed steps and the
 * arithmetic of transforms and rects.
 */
#include "engine/core/clock.h"
#include "support/log_capture.h"
#include "support/world_test.h"

#include <utility>

using namespace engine;

namespace {

// Writes its name and a letter for each callback.
class Witness : public Component {
public:
    Witness(std::string& diary, std::string name) : diary_(diary), name_(std::move(name)) {}

    // Called after each F whether or not a test has set it, so an Action must be callable while
    // empty.
    Action eachFrame;

private:
    void note(char event) { diary_ += name_ + event + ' '; }
    void onCreate() override { note('C'); }
    void onEnable() override { note('E'); }
    void onStart() override { note('S'); }
    void onFrame() override {
        note('F');
        eachFrame();
    }
    void onDisable() override { note('D'); }
    void onDestroy() override { note('X'); }

    // A reference, so the text must outlive the component, which still writes D and X while it is
    // torn down.
    std::string& diary_;
    std::string name_;
};

struct Diary {
    std::string read() { return std::exchange(text, {}); }
    std::string text;
};

// Diary comes first because bases are destroyed in reverse order: the world goes before the text
// that its components write to.
class Scene : protected Diary, public WorldTest {};

TEST_F(Scene, CallbacksComeInOrderAndOnlyOnceTheTreeIsActive) {
    Node& parent = root.addChild("parent");
    // Switched off before anything is added, so that adding alone cannot set off a callback.
    parent.setActive(false);
    parent.addChild("a").add<Witness>(text, "a");
    Node& hidden = parent.addChild("b");
    hidden.add<Witness>(text, "b");
    hidden.setActive(false);
    runFrames(1);
    EXPECT_EQ(read(), "");

    parent.setActive(true);
    runFrames(2);
    parent.setActive(false);
    runFrames(1);
    parent.setActive(true);
    parent.destroy();
    runFrames(2);
    // Switching on again repeats E but neither C nor S. The destroyed parent still gets its F in
    // the next frame, then D and X. b was never active, so it leaves no trace, not even an X.
    EXPECT_EQ(read(), "aC aE aS aF aF aD aE aF aD aX ");
}

TEST_F(Scene, FrameOrderIsTheOrderOfAddingWhateverWasSwitchedSince) {
    auto& first = root.addChild("a").add<Witness>(text, "a");
    root.addChild("b").add<Witness>(text, "b");
    runFrames(1);
    first.setEnabled(false);
    runFrames(1);
    first.setEnabled(true);
    // Drops the callbacks of the switching, so that the check sees one plain frame.
    read();
    runFrames(1);
    EXPECT_EQ(read(), "aF bF ");
}

// The lists keep room for every component, and must not move while they are walked.
TEST_F(Scene, ComponentsMadeInsideACallbackStartOnTheNextFrame) {
    constexpr int kMadeEachFrame = 300;
    auto& maker = root.addChild("maker").add<Witness>(text, "m");
    maker.eachFrame = [&] {
        for (int i = 0; i < kMadeEachFrame; ++i)
            root.addChild("made").add<Witness>(text, "o");
    };
    // 300 made in the first frame run twice, 300 of the second once, and those of the third not
    // yet: 600 + 300 + 0.
    runFrames(3);
    const std::string diary = read();
    const auto count = [&](std::string_view entry) {
        std::size_t found = 0;
        for (std::size_t at = diary.find(entry); at != std::string::npos; at = diary.find(entry, at + 1))
            ++found;
        return found;
    };
    EXPECT_EQ(count("mF"), 3U);
    // Those of the first frame have had two frames, those of the second one.
    EXPECT_EQ(count("oF"), 3U * kMadeEachFrame);
}

TEST_F(Scene, DestroyingInsideACallbackWaitsForTheEndOfTheFrame) {
    Node& parent = root.addChild("parent");
    Node& child = parent.addChild("child");
    auto& witness = child.add<Witness>(text, "a");
    const Handle<Witness> handle = witness;
    witness.eachFrame = [&] {
        // Child, parent and component are destroyed in turn, the parent twice, yet D and X may
        // come just once.
        child.destroy();
        parent.destroy();
        witness.destroy();
        parent.destroy();
        EXPECT_TRUE(handle);
    };
    runFrames(2);
    EXPECT_EQ(read(), "aC aE aS aF aD aX ");

    // A handle that went by the slot alone could take the newcomer for the old node.
    root.addChild("takes the freed slot");
    EXPECT_FALSE(handle) << "the node in its freed slot is another";
}

TEST_F(Scene, AnEscapedExceptionIsLoggedAndTheFrameGoesOn) {
    const LogCapture log;
    LogCapture::expectEscapedException();
    root.add<Witness>(text, "a").eachFrame = [] { throw std::runtime_error("broken"); };
    root.add<Witness>(text, "b");
    runFrames(1);
    EXPECT_TRUE(read().ends_with("aF bF "));
    EXPECT_TRUE(log.contains("broken"));
}

TEST_F(Scene, ALongFrameIsCappedAndPaidInFixedSteps) {
    struct Counter : Component {
        void onFixedStep() override { seconds += deltaTime(); }
        float seconds = 0;
    };
    const auto& counter = root.add<Counter>();
    // Five seconds in one frame yield 16 fixed steps, while realTime() still counts all five.
    world.step(5);
    EXPECT_NEAR(counter.seconds, 16 * kFixedStep, 1e-5);
    EXPECT_EQ(realTime(), 5);
}

TEST_F(Scene, TransformsSurviveMirroringAndCollapse) {
    Node& parent = root.addChild("parent");
    Node& child = parent.addChild("child");
    child.setPosition({10, 0});
    EXPECT_EQ(child.worldPosition(), Vec2(10, 0));
    parent.setScale({-2, 2});
    // -270 degrees equals 90: the scale takes (10, 0) to (-20, 0), and the turn takes that to (0,
    // -20).
    parent.setRotation(-270);
    EXPECT_NEAR(child.worldPosition().y, -20, 1e-4);
    // The way back: (6, 0) turned by -90 degrees is (0, -6), and divided by (-2, 2) it gives y =
    // -3.
    child.setWorldPosition({6, 0});
    EXPECT_NEAR(child.position().y, -3, 1e-4);

    parent.setScale(0);
    // A scale of 0 has no inverse, so this call must leave the local position alone. The x of 6
    // set before comes back with the scale.
    child.setWorldPosition({50, 50});
    parent.setScale({-2, 2});
    EXPECT_NEAR(child.worldPosition().x, 6, 1e-4);
}

TEST_F(Scene, RectsFollowTheirAnchorsAtOnce) {
    Node& parent = root.addChild("parent").place(anchor::kCenter, {}, {200, 100});
    // The insets run left, top, right, bottom: 400 - 10 - 30 = 360 wide and 300 - 20 - 0 = 280
    // high.
    Node& filling = parent.addChild("filling").stretch(10, 20, 30, 0);
    Node& corner = filling.addChild("corner").place(anchor::kTopRight, {-5, -5}, {8, 8});
    parent.setSizeDelta({400, 300});
    EXPECT_EQ(filling.size(), Vec2(360, 280));
    EXPECT_EQ(corner.worldPosition(), Vec2(165, 125));

    corner.setPosition({0, 0});
    // The position counts from the centre of filling, the anchored position from its top right
    // corner, which is (180, 140) away.
    EXPECT_EQ(corner.anchoredPosition(), Vec2(-180, -140));
    parent.setPivot(anchor::kBottomLeft);
    EXPECT_EQ(filling.toWorld().bounds(filling.rect()).min, Vec2(10, 0));
}

} // namespace
