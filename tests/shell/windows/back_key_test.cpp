/*
 * Checks which window answers the back key, using a stack of entries that each tie a window to an
 * action. An action adds its mark to a string, so the string gives the order of the answers. When
 * no entry can answer, the key opens a box that asks whether to quit.
 */
#include "shell/windows/back_key.h"
#include "shell/windows/pop_windows.h"
#include "support/ui_test.h"

namespace {

class BackKeyTest : public UiTest {
protected:
    engine::Node& open(char mark) {
        engine::Node& window = canvas.addChild("Window");
        AndroidEscapeFunc::AddEscapeFunc(window, [this, mark] { calls += mark; });
        return window;
    }
    static bool asking() { return PopWindowMediator::IsCommonPopWindowOpen(); }

    std::string calls;
};

} // namespace

TEST_F(BackKeyTest, GoesToTheNewestWindowThatIsShowingAndOnlyOnce) {
    open('a');
    engine::Node& twice = open('b');
    // Registering a window again replaces its action, so the first press gives B and b never
    // appears. That press uses up the entry, and the next one reaches the first window, past those
    // hidden or destroyed.
    AndroidEscapeFunc::AddEscapeFunc(twice, [this] { calls += 'B'; });
    open('c').setActive(false);
    open('d').destroy();
    runFrames(1);

    pressBack();
    pressBack();
    EXPECT_EQ(calls, "Ba");
    EXPECT_FALSE(asking());
}

TEST_F(BackKeyTest, AWindowWithNoActionSwallowsIt) {
    open('a');
    // An entry without an action is not used up: both presses end there, and neither the window
    // below nor the question is reached.
    AndroidEscapeFunc::SetFuncNull(open('b'));
    pressBack();
    pressBack();
    EXPECT_EQ(calls, "");
    EXPECT_FALSE(asking());
}

TEST_F(BackKeyTest, WithNoWindowItAsksAndQuitsShortlyAfterYes) {
    // The second press answers the open box and closes it, and the third opens it again, so the
    // loop ends with a box to tap.
    for (const bool expectAsking : {true, false, true}) {
        pressBack();
        runSeconds(0.25);
        EXPECT_EQ(asking(), expectAsking);
    }
    tap(*canvas.find("Button1"));
    // Between the answer and the quit, the key must not open the question anew.
    pressBack();
    EXPECT_FALSE(asking());
    EXPECT_FALSE(engine::quitRequested());
    runSeconds(0.25);
    EXPECT_TRUE(engine::quitRequested());
}

// The status window hides while the item list is over it, and shows again without registering anew. Closing
// the list sweeps the stack, once windows that closed without removing their entries have piled up.
TEST_F(BackKeyTest, AWindowHiddenBeneathAnotherKeepsItsEntryThroughASweep) {
    // These entries stay on the stack although their windows are hidden. Should one of them be
    // run, an x would show up in the marks.
    for (int i = 0; i < 10; ++i)
        open('x').setActive(false);
    engine::Node& status = open('s');
    status.setActive(false);
    engine::Node& list = open('l');
    AndroidEscapeFunc::RemoveEscapeFunc(list);
    list.setActive(false);
    status.setActive(true);

    pressBack();
    EXPECT_EQ(calls, "s");
    EXPECT_FALSE(asking());
}
