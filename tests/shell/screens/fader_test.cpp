/*
 * Drives the screen fade through its static entry points and watches it from outside through the
 * alpha of its picture and a string of marks. Each callback adds one character to that string, so
 * it records which callbacks ran and in what order. The fade is stepped by simulated time, and its
 * flag for fast animation is shared with whatever runs next.
 */
#include "debug/switches.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "shell/screens/fader.h"
#include "support/ui_test.h"

namespace {

using Fader = SceneTransitonAnimeMana;

class FaderTest : public UiTest {
protected:
    FaderTest() { fader.Init(); }
    // The flag hangs on a static pointer and would outlive the test that sets it, so it is put
    // back even when a check has failed.
    ~FaderTest() override { DebugCheckBox::inst->isFastAnime = false; }

    float black() const { return fader.sr->color.a; }
    bool showing() const { return fader.node().activeSelf(); }
    engine::Action mark(char step) {
        return [this, step] { calls += step; };
    }

    Fader& fader = buildFader(root);
    std::string calls;
};

} // namespace

TEST_F(FaderTest, GoesToBlackWaitsAndComesBackAndALongFrameSkipsNoneOfIt) {
    Fader::Feed({.startFeedTime = 0.21f,
                 .f1 = mark('1'),
                 .matiTime = 0.74f,
                 .f2 = mark('2'),
                 .endFeedTime = 0.21f,
                 .f3 = mark('3'),
                 .onLoadingText = true});
    runSeconds(0.1);
    EXPECT_NEAR(black(), 0.1 / 0.21, 0.01);
    runSeconds(0.15);
    EXPECT_EQ(calls, "1");
    EXPECT_EQ(black(), 1);

    // The long step counts for about 0.1 s, not 1 s: the wait of 0.74 s goes on after it, and the
    // same step later leaves black at 1 - 0.1 / 0.21, about 0.52.
    world.step(1); // such as the frame in which the next screen is built
    EXPECT_EQ(calls, "1");
    runSeconds(0.6);
    EXPECT_EQ(calls, "1");
    runFrames(1);
    EXPECT_EQ(calls, "12");
    world.step(1);
    EXPECT_NEAR(black(), 1 - 0.1 / 0.21, 0.01);
    EXPECT_TRUE(showing());
    runSeconds(0.15);
    EXPECT_EQ(calls, "123");
    EXPECT_FALSE(showing());
}

TEST_F(FaderTest, AHeldFadeStaysBlackAndANewOneDropsTheOldCallbacks) {
    Fader::Feed(
        {.startFeedTime = 0.4f, .f1 = mark('a'), .matiTime = 2, .endFeedTime = 0.4f, .f3 = mark('A')});
    runSeconds(0.2);
    // The first fade is halfway, at 0.2 of 0.4 s, when the second replaces it, so neither of its
    // marks may appear. With the flag on, a fade of 0.4 s ends within 0.11 s and a wait of 2 s
    // within 0.5 s.
    DebugCheckBox::inst->isFastAnime = true;
    const auto hold = [this] {
        calls += '2';
        // Holding from inside the callback at the end of the wait keeps the fade back from
        // starting until the matching call lets it go on.
        Fader::FuncAsyncUPDPouseON();
    };
    Fader::Feed({.startFeedTime = 0.4f, .f1 = mark('1'), .matiTime = 2, .f2 = hold, .endFeedTime = 0.4f});
    runSeconds(0.11);
    EXPECT_EQ(calls, "1");
    runSeconds(0.5);
    EXPECT_EQ(calls, "12");

    runSeconds(5);
    EXPECT_EQ(black(), 1);
    Fader::FuncAsyncUPDPouseOFF();
    runSeconds(0.11);
    EXPECT_FALSE(showing());
    EXPECT_EQ(calls, "12");
}
