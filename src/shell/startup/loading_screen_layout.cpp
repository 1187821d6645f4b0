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
    screen.firstLoadingAnimationBackSR->touchable = false;
    screen.firstLoadingAnimationLogoSR =
        &kit::icon(canvas, kit::bottomRight(50, 50, 128, 128), "loading/logo");
    screen.failureLabel = &kit::label(canvas, kit::center(0, 0, 780, 600), kit::kBody.centered());
    return screen;
}
