/*
 * Tests the message boxes, the toast and the overlay that blocks input, by opening them and
 * pressing what a player would press. Callbacks leave marks in a string, which shows both which
 * answer was given and that it was given once. Boxes come from a pool, so several tests look at
 * what a box carries over from its last use. A box needs a moment to open before it accepts an
 * answer, hence the waits between steps.
 */
#include "engine/ui/group.h"
#include "shell/widgets/kit.h"
#include "shell/windows/busy_overlay.h"
#include "shell/windows/pop_windows.h"
#include "shell/windows/toast.h"
#include "support/ui_test.h"

namespace {

constexpr const char* kLongText = "A text that takes a good few seconds to type out, a letter at a time.";

class PopWindowsTest : public UiTest {
protected:
    engine::Action note(char mark) {
        return [this, mark] { calls += mark; };
    }
    // The mark 1 stands for Yes and 2 for No, and the back key gives the latter. The default empty
    // text leaves nothing to type out, so the first press after opening already answers.
    CommonPopWindow& ask(std::string_view text = "") {
        return PopWindowMediator::StartCommonTitleMesageButton2("Title", text, "Yes", "No", note('1'),
                                                                note('2'));
    }
    void settle() { runSeconds(0.25); }
    static bool anyOpen() { return PopWindowMediator::IsCommonPopWindowOpen(); }

    std::string calls;
};

} // namespace

TEST_F(PopWindowsTest, APressIsIgnoredWhileOpeningThenCompletesTheTextThenActs) {
    CommonPopWindow& box = ask(kLongText);
    runFrames(4);
    // Four frames in, the box is still opening, so neither the key nor a request to close has an
    // effect.
    pressBack();
    EXPECT_FALSE(box.AfterCloseAndCloseCheck());
    settle();
    EXPECT_NE(box.mainText->plainText(), kLongText);

    // The first accepted press only completes the text. It takes a second one to answer.
    pressBack();
    EXPECT_EQ(box.mainText->plainText(), kLongText);
    EXPECT_EQ(calls, "");

    pressBack();
    EXPECT_EQ(calls, "2");
    EXPECT_FALSE(anyOpen());
}

TEST_F(PopWindowsTest, EachButtonRunsItsOwnCallback) {
    for (const char* name : {"Button1", "ButtonC", "Button2", "Close"}) {
        auto& box = PopWindowMediator::StartCommonTitleMesageButton3("", "", "a", "b", "c", note('1'),
                                                                     note('c'), note('2'))
                        .OP_CloseON(note('x'));
        settle();
        tap(*box.node().find(name));
        EXPECT_FALSE(anyOpen()) << name;
    }
    EXPECT_EQ(calls, "1c2x");
}

TEST_F(PopWindowsTest, OnlyATapBoxClosesOnATapOutsideAndNothingBehindIsPressed) {
    ButtonW& behind = kit::button(canvas, "Behind", kit::top(0, 200, 100));
    behind.onClick = note('!');

    CommonPopWindow& box = ask();
    settle();
    tap(behind.node());
    // True here means that the box was still open after the tap outside and closes now.
    EXPECT_TRUE(box.AfterCloseAndCloseCheck());
    EXPECT_EQ(calls, "");

    PopWindowMediator::StartCommonTitleMesageTap("", "", note('t'));
    settle();
    // The first tap closes the box and is not passed on. The second finds nothing in the way and
    // reaches the button.
    tap(behind.node());
    tap(behind.node());
    EXPECT_EQ(calls, "t!");
}

TEST_F(PopWindowsTest, ATapBoxsDotsCountUpAndHoldThreeForTwoSteps) {
    CommonPopWindow& box = PopWindowMediator::StartCommonTitleMesageTap("", "", nullptr);
    runFrames(1);
    std::string seen = box.tapText->text();
    // Steps are 0.25 s apart and the cycle has four of them, the last two alike.
    for (int step = 0; step < 5; ++step) {
        runSeconds(0.25);
        seen += " " + box.tapText->text();
    }
    EXPECT_EQ(seen, ". .. ... ... . ..");
}

TEST_F(PopWindowsTest, ABoxKeptOpenGoesOnAnsweringAndIsCleanWhenReused) {
    auto& box = PopWindowMediator::StartCommonTitleMesageButton1("", "", "Buy")
                    .OP_Button1FuncChangeAndNoFuncClose(note('b'));
    settle();
    // The single button and the back key run the same callback, and the box stays open, so three
    // presses give three marks.
    tap(box.buttonC->node());
    pressBack();
    pressBack();
    EXPECT_EQ(calls, "bbb");

    // This callback is left on the box when it is closed. As the pool hands out the same box next,
    // a leftover x or b would show in the marks.
    box.OP_CloseON(note('x'));
    ASSERT_TRUE(box.AfterCloseAndCloseCheck());
    ASSERT_EQ(&PopWindowMediator::StartCommonTitleMesageButton1("", "", "OK"), &box);
    settle();
    pressBack();
    EXPECT_EQ(calls, "bbb");
    EXPECT_FALSE(anyOpen());
}

TEST_F(PopWindowsTest, ACallbackMayOpenTheNextBox) {
    const auto next = [this] { ask(); };
    PopWindowMediator::StartCommonTitleMesageTap("", "", next);
    settle();
    pressBack(); // the same box, reopened from its own callback
    settle();
    pressBack();
    // The mark comes from the second question, so its callbacks were not wiped by the closing of
    // the box that opened it.
    EXPECT_EQ(calls, "2");

    CommonPopWindow& lower = ask().OP_Button2FuncChangeAndNoFuncClose(next);
    settle();
    pressBack(); // a second box, over one that stays
    settle();
    pressBack();
    EXPECT_EQ(calls, "22");
    EXPECT_TRUE(lower.node().activeSelf());
}

TEST_F(PopWindowsTest, ABoxTakenAgainFromThePoolOpensInFrontOfThoseOpen) {
    CommonPopWindow& first = ask();
    const CommonPopWindow& second = ask();
    settle();
    ASSERT_TRUE(first.AfterCloseAndCloseCheck());
    CommonPopWindow& third = ask();
    // The reused box was made before the one still open, so its old place in the drawing order
    // would put it behind.
    ASSERT_EQ(&third, &first);
    settle();

    // Both boxes have their buttons in the same place, so the tap shows which one is in front.
    tap(third.button1->node());
    EXPECT_FALSE(third.node().activeSelf());
    EXPECT_TRUE(second.node().activeSelf());
}

TEST_F(PopWindowsTest, ASecondToastRestartsTheFirst) {
    const SimpleMessagePop& toast = *PopWindowMana::inst->simpleMessagePop;
    PopWindowMediator::StartSimpleMesage("First");
    runSeconds(1.5);
    PopWindowMediator::StartSimpleMesage(kLongText);
    // The toast is back at the start of its path, and its time starts again too. It is fully
    // visible 1.5 s after the restart, 3 s after the first message, and gone at 2.5 s.
    EXPECT_EQ(toast.moveRTF->position().y, 290);
    EXPECT_FALSE(toast.textGTX->overflows());
    runSeconds(1.5);
    EXPECT_EQ(toast.cg->alpha, 1);
    runSeconds(1);
    EXPECT_EQ(toast.cg->alpha, 0);
}

TEST_F(PopWindowsTest, AToastRisesOnItsOwnPathWhateverABoxShows) {
    const SimpleMessagePop& toast = *PopWindowMana::inst->simpleMessagePop;
    CommonPopWindow& box = ask("Buy it?");
    // The box is made much taller to show that the toast's path, from 290 to 350, does not depend
    // on it.
    box.SetWH(760, 1400);
    PopWindowMediator::StartSimpleMesage("Bought");
    runFrames(2);
    const float early = toast.moveRTF->position().y;
    EXPECT_GT(early, 290);
    EXPECT_LT(early, 350);
    runSeconds(2);
    EXPECT_EQ(toast.moveRTF->position().y, 350);
}

TEST_F(PopWindowsTest, EveryOpenWindowKeepsItsEdge) {
    using namespace kit;
    const Window back = window(canvas, "Back", {860, 1400});
    const Window front = window(canvas, "Front", {820, 1300});
    // An edge counts as showing when its image is active along with its parents and is not fully
    // transparent.
    const auto edgeShows = [](const Window& window) {
        return window.settings.windowImage->node().activeInTree() && window.settings.windowImage->color.a > 0;
    };
    back.root.setActive(true);
    front.root.setActive(true);
    CommonPopWindow& box = ask();
    settle();
    EXPECT_TRUE(edgeShows(back));
    EXPECT_TRUE(edgeShows(front));
    EXPECT_TRUE(box.node().get<WindowSettingEditor>()->windowImage->color.a > 0);
}

TEST_F(PopWindowsTest, TheBusyOverlayBlocksTouchesUntilItHasFadedOut) {
    CommonPopWindow& box = ask();
    PopWindowMediator::SousaHunouOpen(false);
    settle();
    PopWindowMediator::SousaHunouClose(false);
    runSeconds(1);
    // The overlay is opened again in the middle of its fade, which must not be cut short by the
    // earlier closing.
    PopWindowMediator::SousaHunouOpen(false);
    runSeconds(3);
    PopWindowMediator::SousaHunouClose(false);
    // The fade takes about 2 s: at 1.8 s a tap is still blocked, and at 2.1 s it reaches the box.
    runSeconds(1.8);
    tap(box.button1->node());
    EXPECT_EQ(calls, "");
    runSeconds(0.3);
    tap(box.button1->node());
    EXPECT_EQ(calls, "1");
}
