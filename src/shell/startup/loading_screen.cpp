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

// Whatever the screen's scale, the mark is drawn at this scale of the world, this many of its own units in
// from the corner that it hangs from.
constexpr float kLogoWorldScale = 2.1f;
constexpr float kLogoInset = 27;

} // namespace

void FirstLoadingAnimation::LodingStart() {
    firstLoadingAnimationLogoSR->color.a = 0;
    node().setActive(true);
    SSS();
}

void FirstLoadingAnimation::SSS() {
    if (node().scale() == localScaleV2) return;
    localScaleV2 = node().scale();
    engine::Node& logo = *firstLoadingAnimationLogoTF_ScalePos;
    const engine::Vec2 scale =
        engine::Vec2(kLogoWorldScale, kLogoWorldScale) / logo.worldScale() * logo.scale();
    logo.setScale(scale);
    logo.setPosition({1 - kLogoInset * scale.x, kLogoInset * scale.y - 1});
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
    SSS();
    const float dt = engine::deltaTime();
    engine::Image& logo = *firstLoadingAnimationLogoSR;
    logo.node().setRotation(logo.node().rotation() + kTurnDegrees * dt);
    ColorExtension::PlusColorA(logo, (isLodingEnd ? -kLogoFadeOut : kLogoFadeIn) * dt);
    if (isLodingEnd && ColorExtension::PlusColorA(*firstLoadingAnimationBackSR, -kGroundFadeOut * dt) <= 0)
        node().destroy();
}
