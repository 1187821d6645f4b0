/*
 * A fast Open or Close acts at once; a slow one leaves the alpha to onFrame, which also turns the
 * spinner. A slow Open during a fade-out cancels it and brightens again from the alpha reached,
 * unless that is still 1.
 */
#include "shell/windows/busy_overlay.h"

#include "engine/core/clock.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "shell/util/transform_extension.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kFadeInPerSecond = 2;
constexpr float kFadeOutPerSecond = 0.5f;
constexpr float kFadeOutPower = 6; // stays nearly opaque, then drops
constexpr float kReopenedAlpha = 0.15f;
constexpr float kDegreesPerSecond = 99;

} // namespace

void SousaHunouLayer::Open(bool fastFeed) {
    node().setActive(true);
    isOpen_ = true;
    delayFeed_ = false;
    if (fastFeed) {
        cg->alpha = 1;
    } else if (cg->alpha == 1) {
        cg->alpha = kReopenedAlpha;
    }
}

void SousaHunouLayer::Close(bool fastFeed) {
    if (fastFeed) {
        node().setActive(false);
        isOpen_ = false;
        cg->alpha = 0;
    } else {
        delayFeed_ = true;
        delayTime_ = 0;
    }
}

void SousaHunouLayer::onFrame() {
    const float seconds = engine::deltaTime();
    if (isOpen_) cg->alpha = std::min(1.0f, cg->alpha + seconds * kFadeInPerSecond);
    if (delayFeed_) {
        delayTime_ += seconds * kFadeOutPerSecond;
        // Overrides the fade-in above, since isOpen_ stays true until the fade-out ends. Halfway,
        // after one second, the alpha is still 1 - 0.5^6, about 0.98.
        cg->alpha = 1 - std::pow(delayTime_, kFadeOutPower);
        if (delayTime_ >= 1) Close(true);
    }
    TransformExtension::PlusRoate(kurukuruImage->node(), seconds * kDegreesPerSecond);
}
