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
    pressBack();
    EXPECT_FALSE(box.AfterCloseAndCloseCheck());
    settle();
    EXPECT_NE(box.mainText->plainText(), kLongText);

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
    EXPECT_TRUE(box.AfterCloseAndCloseCheck());
    EXPECT_EQ(calls, "");

    PopWindowMediator::StartCommonTitleMesageTap("", "", note('t'));
    settle();
    tap(behind.node());
    tap(behind.node());
    EXPECT_EQ(calls, "t!");
}

TEST_F(PopWindowsTest, ABoxKeptOpenGoesOnAnsweringAndIsCleanWhenReused) {
    auto& box = PopWindowMediator::StartCommonTitleMesageButton1("", "", "Buy")
                    .OP_Button1FuncChangeAndNoFuncClose(note('b'));
    settle();
    tap(box.buttonC->node());
    pressBack();
    pressBack();
    EXPECT_EQ(calls, "bbb");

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
    ASSERT_EQ(&third, &first);
    settle();

    tap(third.button1->node());
    EXPECT_FALSE(third.node().activeSelf());
    EXPECT_TRUE(second.node().activeSelf());
}

TEST_F(PopWindowsTest, ASecondToastRestartsTheFirst) {
    const SimpleMessagePop& toast = *PopWindowMana::inst->simpleMessagePop;
    PopWindowMediator::StartSimpleMesage("First");
    runSeconds(1.5);
    PopWindowMediator::StartSimpleMesage(kLongText);
    EXPECT_EQ(toast.moveRTF->position().y, 290);
    EXPECT_FALSE(toast.textGTX->overflows());
    runSeconds(1.5);
    EXPECT_EQ(toast.cg->alpha, 1);
    runSeconds(1);
    EXPECT_EQ(toast.cg->alpha, 0);
}

TEST_F(PopWindowsTest, AToastKeepsClearOfWhatABoxThatOpensWithItShows) {
    const SimpleMessagePop& toast = *PopWindowMana::inst->simpleMessagePop;
    const auto bounds = [](const engine::Node& node) { return node.toWorld().bounds(node.rect()); };
    const auto text = [](const GlyphTextCvsW& label) {
        return label.node().toWorld().bounds(label.renderedRect());
    };
    for (const float height : {700.0f, 1000.0f, 1400.0f}) {
        CommonPopWindow& box = ask("Buy it?");
        box.SetWH(760, height);
        PopWindowMediator::StartSimpleMesage("Bought");
        // The toast finds its place a frame late, after the box has begun to pop.
        runFrames(1);
        bool moved = false;
        for (int frame = 0; frame < 120; ++frame) {
            runFrames(1);
            const engine::Rect shown = bounds(*toast.moveRTF);
            EXPECT_FALSE(shown.overlaps(bounds(box.titleText->node()))) << height;
            EXPECT_FALSE(shown.overlaps(text(*box.mainText))) << height;
            EXPECT_FALSE(shown.overlaps(text(*box.button1->buttonTextGTX))) << height;
            EXPECT_LT(shown.max.y, bounds(*toast.placeRTF).max.y) << height;
            moved = moved || toast.placeRTF->position().y != 0;
        }
        EXPECT_TRUE(moved) << height;
        tap(box.button2->node());
        settle();
        ASSERT_FALSE(anyOpen());
    }
    PopWindowMediator::StartSimpleMesage("Nothing in the way");
    runFrames(1);
    EXPECT_EQ(toast.placeRTF->position().y, 0);
}

TEST_F(PopWindowsTest, AToastCoversNothingOfTheFrontWindowButMayCoverWhatItsShadeHides) {
    using namespace kit;
    const SimpleMessagePop& toast = *PopWindowMana::inst->simpleMessagePop;
    const auto bounds = [](const engine::Node& node) { return node.toWorld().bounds(node.rect()); };
    const auto text = [](const GlyphTextCvsW& label) {
        return label.node().toWorld().bounds(label.renderedRect());
    };
    // A screen full of text, and in front of it a tall window with a line where the toast would rise.
    Node& screen = area(canvas, "Screen", fill());
    for (int row = 0; row < 20; ++row)
        label(screen, acrossTop(80.0f * static_cast<float>(row), 80)).setText("Behind");
    const Window front = window(screen, "Front", {700, 1300});
    front.title.setText("In front");
    GlyphTextCvsW& line = label(front.content, acrossTop(150, 80), kBody.centered());
    line.setText("Read me");
    front.root.setActive(true);
    runFrames(2);

    PopWindowMediator::StartSimpleMesage("Done");
    runFrames(1);
    for (int frame = 0; frame < 60; ++frame) {
        runFrames(1);
        const engine::Rect shown = bounds(*toast.moveRTF);
        ASSERT_FALSE(shown.overlaps(text(line)));
        ASSERT_FALSE(shown.overlaps(text(front.title)));
        ASSERT_TRUE(bounds(front.body).contains(shown.center())) << "there is no room outside it";
    }
}

TEST_F(PopWindowsTest, OnlyTheFrontWindowKeepsItsEdgeSoThatNoSecondFrameShowsBesideIt) {
    using namespace kit;
    const Window back = window(canvas, "Back", {860, 1400});
    const Window front = window(canvas, "Front", {820, 1300});
    const auto edgeShows = [](const Window& window) { return window.settings.windowImage->color.a > 0; };
    back.root.setActive(true);
    runFrames(1);
    EXPECT_TRUE(edgeShows(back));

    front.root.setActive(true);
    runFrames(1);
    EXPECT_FALSE(edgeShows(back));
    EXPECT_TRUE(edgeShows(front));

    // A message box is drawn over every window.
    CommonPopWindow& box = ask();
    settle();
    EXPECT_FALSE(edgeShows(front));
    EXPECT_TRUE(box.node().get<WindowSettingEditor>()->windowImage->color.a > 0);

    tap(box.button2->node());
    settle();
    EXPECT_TRUE(edgeShows(front));
    front.root.setActive(false);
    runFrames(1);
    EXPECT_TRUE(edgeShows(back));
}

TEST_F(PopWindowsTest, TheBusyOverlayBlocksTouchesUntilItHasFadedOut) {
    CommonPopWindow& box = ask();
    PopWindowMediator::SousaHunouOpen(false);
    settle();
    PopWindowMediator::SousaHunouClose(false);
    runSeconds(1);
    PopWindowMediator::SousaHunouOpen(false);
    runSeconds(3);
    PopWindowMediator::SousaHunouClose(false);
    runSeconds(1.8);
    tap(box.button1->node());
    EXPECT_EQ(calls, "");
    runSeconds(0.3);
    tap(box.button1->node());
    EXPECT_EQ(calls, "1");
}
