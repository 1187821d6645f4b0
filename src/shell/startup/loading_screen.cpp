#include "shell/startup/loading_screen.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shell/util/color_extension.h"

namespace {

// All for each second.
constexpr float kTurnDegrees = 90;
constexpr float kLogoFadeIn = 5;
constexpr float kLogoFadeOut = 3.8f;
constexpr float kGroundFadeOut = 1.7f;

} // namespace

void FirstLoadingAnimation::LodingStart() {
    firstLoadingAnimationLogoSR->color.a = 0;
    node().setActive(true);
}

void FirstLoadingAnimation::showFailure(std::string_view cause) {
    failureLabel->setText(cause);
    // A turning mark beside the line would say that work still goes on.
    firstLoadingAnimationLogoSR->node().setActive(false);
    failed_ = true;
}

void FirstLoadingAnimation::onFrame() {
    if (failed_) {
        if (engine::input::backPressed()) engine::requestQuit();
        return;
    }
    const float dt = engine::deltaTime();
    engine::Image& logo = *firstLoadingAnimationLogoSR;
    logo.node().setRotation(logo.node().rotation() + kTurnDegrees * dt);
    ColorExtension::PlusColorA(logo, (isLodingEnd ? -kLogoFadeOut : kLogoFadeIn) * dt);
    if (isLodingEnd && ColorExtension::PlusColorA(*firstLoadingAnimationBackSR, -kGroundFadeOut * dt) <= 0)
        node().destroy();
}
