#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "shell/startup/loading_screen.h"
#include "shell/startup/startup.h"
#include "support/screen_text.h"
#include "support/world_test.h"

namespace {

using FailureScene = WorldTest;

// What goes wrong before the game's scene exists is shown on the loading screen's ground, and nothing else
// is: no turning mark beside the line says that work still goes on.
TEST_F(FailureScene, ShowsTheLineAlone) {
    const std::string line = startupFailureLine("another game is already running on /saves");
    buildFailureScene(root, line);
    runFrames(2);
    const drive::View view = drive::View::take();
    ASSERT_EQ(view.labels.size(), 1U);
    EXPECT_EQ(view.labels[0].text, "Swordward cannot start: another game is already running on /saves");
    EXPECT_FALSE(view.labels[0].overflows);
    EXPECT_TRUE(view.buttons.empty());
    const auto* screen = root.getInChildren<FirstLoadingAnimation>();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->firstLoadingAnimationLogoSR->node().activeInTree());
}

TEST_F(FailureScene, TheBackKeyEndsTheGame) {
    buildFailureScene(root, startupFailureLine("the saves cannot be read"));
    runFrames(30);
    EXPECT_FALSE(engine::quitRequested());
    engine::input::feed::back();
    runFrames(2);
    EXPECT_TRUE(engine::quitRequested());
}

} // namespace
