/*
 * Builds the loading screen for two phone shapes and checks the size and place of its mark, both
 * after the start call and after the parent's scale changes. The phone has to be set before the
 * screen is built.
 */
#include "engine/device/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "shell/startup/loading_screen.h"
#include "support/world_test.h"

namespace {

using LoadingScreen = WorldTest;

// The position is tied to the local scale while the world scale stays at 2.1. With a local scale
// of 2, x would be 1 - 54 = -53 and y would be 53.
void expectFitted(const engine::Node& logo) {
    EXPECT_NEAR(logo.worldScale().x, 2.1f, 1e-5f);
    EXPECT_NEAR(logo.worldScale().y, 2.1f, 1e-5f);
    EXPECT_NEAR(logo.position().x, 1 - 27 * logo.scale().x, 1e-4f);
    EXPECT_NEAR(logo.position().y, 27 * logo.scale().y - 1, 1e-4f);
}

// The mark keeps its size in the world whatever the screen's shape, and again when the screen is scaled.
TEST_F(LoadingScreen, FitsTheMarkToTheWorldAndAgainAfterAChangeOfScale) {
    for (const int height : {1920, 2400}) {
        engine::screen::setPhone({.width = 1080, .height = height});
        FirstLoadingAnimation& screen = buildLoadingScreen(root);
        screen.LodingStart();
        const engine::Node& logo = *screen.firstLoadingAnimationLogoTF_ScalePos;
        expectFitted(logo);

        // One frame is enough for the new fit, without a second start call.
        screen.node().setScale(0.5f);
        runFrames(1);
        expectFitted(logo);
        screen.node().destroy();
        runFrames(1);
    }
}

} // namespace
