/*
 * Builds the loading screen's tree, switched off, and hands its parts to the component. The
 * component sits on the root, so starting it shows the whole tree and destroying its node removes
 * it all.
 */
#include "shell/screens/screen.h"
#include "shell/startup/loading_screen.h"
#include "shell/widgets/kit.h"
#include "theme/canvas.h"
#include "theme/layers.h"

FirstLoadingAnimation& buildLoadingScreen(engine::Node& scene) {
    engine::Node& root = addScreenRoot(scene, "loading");
    auto& screen = root.add<FirstLoadingAnimation>();
    engine::Node& canvas = theme::canvas(root, "Canvas", theme::order::kLoading);

    screen.firstLoadingAnimationBackSR = &kit::area(canvas, "Ground", kit::fill(-8)).add<engine::Image>();
    screen.firstLoadingAnimationBackSR->color = kit::kInk;
    // The ground is still fading when the first screen opens, and must not take the touches meant
    // for it.
    screen.firstLoadingAnimationBackSR->touchable = false;
    // The screen fits the mark to the corner itself; 30 of its units across make it 63 of the world's.
    constexpr float kLogoSide = 30;
    engine::Node& corner = kit::area(canvas, "LogoCorner", kit::bottomRight(0, 0, 0, 0));
    // Scale and place go on this node and the turning on its child, so neither upsets the other.
    screen.firstLoadingAnimationLogoTF_ScalePos = &corner.addChild("LogoScalePos");
    screen.firstLoadingAnimationLogoSR = &kit::icon(*screen.firstLoadingAnimationLogoTF_ScalePos,
                                                    kit::center(0, 0, kLogoSide, kLogoSide), "loading/logo");
    // Gets its text only when start-up fails.
    screen.failureLabel = &kit::label(canvas, kit::center(0, 0, 780, 600), kit::kBody.centered());
    return screen;
}
