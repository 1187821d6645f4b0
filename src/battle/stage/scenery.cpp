/*
 * Moves, stretches and animates the layers of a background. BackScroll and SkyFill work after the
 * frame and leave a layer alone when no camera shows it. MapLiteRayAnime runs within the frame, in
 * coarser steps, and SyncSplitObjOn passes its own switching on to the nodes it lists.
 */
#include "battle/stage/scenery.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

#include <cmath>

using engine::Camera;

namespace {

constexpr float kRayStepSeconds = 0.04f;
// A little more than the view, in case the camera is moved later in the frame.
constexpr float kSkyOversize = 1.1f;

} // namespace

void BackScroll::onCreate() {
    initX = node().position().x;
}

void BackScroll::onAfterFrame() {
    const Camera* camera = Camera::showing(node().layer());
    if (!camera) return;
    // Counted from the starting x each time, so no error builds up: at a movePar of 0.6 and a
    // camera x of 100, the layer stands 50 right of initX.
    node().setPosition({initX + camera->node().position().x * movePar / kWithTheCamera, node().position().y});
}

void SkyFill::onAfterFrame() {
    const Camera* camera = Camera::showing(node().layer());
    if (!camera) return;
    const engine::Rect view = camera->viewRect();
    node().setWorldPosition(view.center());
    node().setScale(view.size() / size_ * engine::Vec2{kSkyOversize, 1});
}

void MapLiteRayAnime::onCreate() {
    for (Sun& ray : sunSp) {
        ray.base = ray.sr->node().scale();
        ray.srBaseAlpa = ray.sr->color.a;
        // A random start keeps the rays from swinging in step.
        ray.time = engine::cosmeticRandom().value() * 100;
    }
}

void MapLiteRayAnime::onFrame() {
    time += engine::deltaTime();
    if (time < kRayStepSeconds) return;
    for (Sun& ray : sunSp) {
        // Adds all the time since the last step, so a slow frame doesn't slow the rays.
        ray.time += time;
        const engine::Vec2 phase = ray.time * ray.updSpeed * 0.2f;
        ray.sr->node().setScale(ray.base + engine::Vec2{std::cos(phase.x), std::cos(phase.y)} * ray.range);
        ray.sr->color.a = ray.srBaseAlpa * (1 + 0.1f * std::cos(ray.time * ray.alphaUpdSpeed));
    }
    time = 0;
}

void SyncSplitObjOn::switchAll(bool on) const {
    for (engine::Node* companion : splitObjList) {
        if (companion) companion->setActive(on);
    }
}
