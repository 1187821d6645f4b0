/*
 * Lets a finger drag the route map and draws it back when it is let go out of range.
 * SetScrollHaniFixd works out the range from the icons, and each frame onFrame either drops the
 * drag, follows it or springs back. A drag is under way exactly while tempPos holds a point, the
 * pointer's last position. Both movements are worked out for each axis on its own.
 */
#include "map/screen/scrolling.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "map/icons/icon_manager.h"
#include "map/icons/node_icon.h"
#include "map/map_facade.h"
#include "map/route/node.h"
#include "map/screen/backdrop.h"
#include "shell/camera/screen_fitting.h"
#include "shell/input/touch.h"

#include <algorithm>
#include <cmath>

using engine::Vec2;
namespace input = engine::input;

namespace {

// One margin beyond the range the map follows at kDampingAtMargin; it stops at two.
constexpr float kMargin = 60;
constexpr float kDampingAtMargin = 0.3f;
constexpr float kLeastDamping = 0.1f;
// Layer units for each pixel of the screen at its own resolution, whatever the render resolution.
constexpr float kDragGain = 0.75f;
constexpr float kSpringStepSeconds = 0.01f;
constexpr float kSpringShare = 0.25f;
// Carries the spring over the edge, so that it ends.
constexpr float kSpringNudge = 0.01f;

// Only movement further outwards is damped. With high at 0, a map at 30 that is pulled 10 outwards
// is half a margin beyond, so the factor is 0.65 and it goes to 36.5; pulled 10 back, it goes the
// full way to 20.
float dragged(float at, float by, float low, float high) {
    const float beyond = std::max(by > 0 ? at - high : low - at, 0.0f);
    const float damping = std::max(engine::lerp(1, kDampingAtMargin, beyond / kMargin), kLeastDamping);
    return std::clamp(at + damping * by, low - 2 * kMargin, high + 2 * kMargin);
}

// With high at 0, 8 becomes 8 * 0.75 - 0.01 = 5.99. Near the end, 0.01 becomes -0.0025, which is
// inside, and the spring rests.
float sprung(float at, float low, float high) {
    if (at > high) return engine::lerp(at, high, kSpringShare) - kSpringNudge;
    if (at < low) return engine::lerp(at, low, kSpringShare) + kSpringNudge;
    return at;
}

} // namespace

void XYScrollLayer::SetScrollHaniFixd(std::span<MapSelectIcoButtonOne* const> icons) {
    if (icons.empty()) return;
    // Negated, since the layer must move against an icon's position to centre it. Starting from
    // the first icon keeps the range valid even when the loop skips all of them.
    haniRect.min = haniRect.max = -icons.front()->rotaAssistLocalPos();
    for (const MapSelectIcoButtonOne* icon : icons) {
        // Leaves out nodes where neither they nor a parent were cleared, so the range grows with
        // the player's progress.
        if (icon->info->parentClearTimes + icon->info->clearTimes() <= 0) continue;
        const Vec2 centred = -icon->rotaAssistLocalPos();
        haniRect = {{std::min(haniRect.min.x, centred.x), std::min(haniRect.min.y, centred.y)},
                    {std::max(haniRect.max.x, centred.x), std::max(haniRect.max.y, centred.y)}};
    }
}

void XYScrollLayer::onFrame() {
    const auto* icons = MapSelectIcoButtonMana::inst;
    if (!icons || icons->isMapSelectIcoButtonAnimeing() ||
        MapSelectBackBattleStage::inst->isMapSelectBackMaskAnimeing())
        return tempPos.reset();

    if (input::pointerWentDown() && IsMouseDownOK_ReacastSystem(input::pointerPosition()))
        tempPos = input::pointerPosition();
    // A lock taken during a drag ends it as a release does, and the spring may start in this same
    // frame.
    if (tempPos && (!input::pointerHeld() || !MapSelectMediator::IsMSMC_OK())) tempPos.reset();
    if (tempPos) return drag();
    springBack();
}

// The frontmost hit must belong to this layer, so a press on a bar or button starts no drag. This
// is asked only at the press; a drag may then pass over them.
bool XYScrollLayer::IsMouseDownOK_ReacastSystem(Vec2 screenPoint) const {
    const auto& hits = ReycastMana::GetClickRayObjList(screenPoint);
    return !hits.empty() && hits.front()->node().isWithin(node());
}

void XYScrollLayer::drag() {
    const Vec2 point = input::pointerPosition();
    const Vec2 by = (point - *tempPos) * (kDragGain * ScreenMana::ScreenRate_x);
    tempPos = point;
    const Vec2 at = scrollLayerTF->position();
    scrollLayerTF->setPosition({dragged(at.x, by.x, haniRect.min.x, haniRect.max.x),
                                dragged(at.y, by.y, haniRect.min.y, haniRect.max.y)});
}

void XYScrollLayer::springBack() {
    // At most one step is made in a frame, and none before 0.01 seconds are up: each frame at 60 a
    // second, every other one at 120.
    haniTimer -= engine::deltaTime();
    const Vec2 at = scrollLayerTF->position();
    if (haniTimer > 0 || haniRect.contains(at)) return;
    haniTimer = kSpringStepSeconds;
    scrollLayerTF->setPosition(
        {sprung(at.x, haniRect.min.x, haniRect.max.x), sprung(at.y, haniRect.min.y, haniRect.max.y)});
}

// It follows the map at rest scale: following the zoom too would make it race far from the start.
void XYScrollLayer::frontUPD() const {
    // The remainder keeps the shift under one tile in either direction, so the picture never
    // travels far, however far the map does.
    const Vec2 travel = scrollLayerTF->position() * scrollLayerTF->parent()->parent()->worldScale();
    front11->setWorldPosition({std::fmod(travel.x, kTileSize), std::fmod(travel.y, kTileSize)});
}
