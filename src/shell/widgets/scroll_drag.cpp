// How a list follows the finger, and glides on after it.
#include "engine/core/clock.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "shell/camera/screen_fitting.h"
#include "shell/input/touch.h"
#include "shell/widgets/scroll_list.h"

#include <algorithm>
#include <cmath>

namespace {

// The list moves this much faster than the finger.
constexpr float kDragGain = 1.25f;
// From this far, scaled by the screen's density, a press is a drag and no longer a tap.
constexpr float kDragDistance = 7;
// Shares of that distance: within the first the list stands still, and within the second it creeps.
constexpr float kDeadZone = 0.5f;
constexpr float kDampedZone = 0.9f;
constexpr float kDamping = 0.25f;
constexpr float kFrictionPerSecond = 8;

} // namespace

bool UIScrollBase::IsMouseDownOK_ReacastSystem(engine::Vec2 pos) const {
    const auto& hits = ReycastMana::GetClickRayObjList(pos);
    if (hits.empty()) return false;
    const engine::Node& front = hits.front()->node();
    // The tag is common to all lists, and a drag of one in front must not move this one.
    return front.tag() == UISCROLLTAG && front.isWithin(*rectLayerRTF);
}

void UIScrollBase::onDisable() {
    mouseOn_ = false;
    maxDY_ = 0;
}

void UIScrollBase::onFrame() {
    if (maxH_ < viewHeight()) {
        mouseOn_ = false;
        return;
    }
    const engine::Vec2 pointer = engine::input::pointerPosition();
    if (engine::input::pointerWentDown() && IsMouseDownOK_ReacastSystem(pointer)) {
        mouseOn_ = true;
        firstPosY_ = tempPosY_ = pointer.y;
    }
    if (!engine::input::pointerHeld()) mouseOn_ = false;

    if (mouseOn_) {
        followPointer();
    } else {
        glide();
        if (maxDY_ == 0) return;
    }
    scrollTo(scrollLayerRTF->anchoredPosition().y - maxDY_);
}

void UIScrollBase::followPointer() {
    const float y = engine::input::pointerPosition().y;
    maxDY_ = (y - tempPosY_) * unitsPerPixel() * -kDragGain;
    tempPosY_ = y;

    const float travelled = std::abs(y - firstPosY_);
    const float threshold = kDragDistance * ScreenMana::OffResDPI_x;
    if (travelled >= threshold) {
        for (UIScrollButton* cell : objList)
            cell->currentClickDisable();
    }
    if (travelled <= kDeadZone * threshold) {
        maxDY_ = 0;
    } else if (travelled <= kDampedZone * threshold) {
        maxDY_ *= kDamping;
    }
}

float UIScrollBase::unitsPerPixel() const {
    const engine::Camera* camera = engine::Camera::showing(node().layer());
    const float scale = rectLayerRTF->worldScale().y;
    return camera && scale > 0 ? 2 * camera->size / scale / engine::screen::size().y : 0;
}

void UIScrollBase::glide() {
    // A long frame stops the list; it must not send it back the other way.
    maxDY_ -= maxDY_ * std::min(1.0f, kFrictionPerSecond * engine::deltaTime());
    if (std::abs(maxDY_) < 1) maxDY_ = 0;
}
