/*
 * Scrolls by setting the content's anchored y, which runs from 0 at the top to the height that
 * does not fit. A drag moves the content at once and keeps a smoothed speed, which onFrame wears
 * down after the release.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kSpeedLeftAfterASecond = 0.05f;
constexpr float kSlowestGlide = 5;

} // namespace

float ScrollView::share() const {
    return clamp01(content_.anchoredPosition().y / travel());
}

void ScrollView::scrollToTop() {
    speed_ = 0;
    scrollBy(-content_.anchoredPosition().y);
}

void ScrollView::onDrag(Vec2 movement) {
    const Camera* camera = Camera::showing(node().layer());
    if (!camera || deltaTime() <= 0) return;
    // Subtracting the origin leaves a pure movement, without the camera's position.
    const Vec2 inWorld = camera->screenToWorld(movement) - camera->screenToWorld({});
    const float distance = node().toWorld().inverse().vector(inWorld).y;
    dragging_ = true;
    speed_ = lerp(speed_, distance / deltaTime(), 0.5f);
    scrollBy(distance);
}

void ScrollView::onDisable() {
    dragging_ = false;
    speed_ = 0;
}

void ScrollView::onFrame() {
    if (dragging_ || speed_ == 0) return;
    // The power makes the slowing independent of the frame rate: 1000 units a second become about
    // 224 after half a second and 50 after a whole one.
    speed_ *= std::pow(kSpeedLeftAfterASecond, deltaTime());
    if (std::abs(speed_) < kSlowestGlide) speed_ = 0;
    scrollBy(speed_ * deltaTime());
}

float ScrollView::travel() const {
    return std::max(content_.size().y - node().size().y, 0.0f);
}

void ScrollView::scrollBy(float distance) {
    const Vec2 now = content_.anchoredPosition();
    content_.setAnchoredPosition({now.x, std::clamp(now.y + distance, 0.0f, travel())});
}

} // namespace engine
