/*
 * Cameras list themselves in allCameras while they exist, and collect() and showing() answer from
 * that list which ones draw and in what order. The point conversions go through viewRect(), which
 * is worked out afresh on each call from the node, `size` and the screen, so a result holds only
 * until one of these changes.
 */
#include "engine/render/camera.h"

#include "engine/device/screen.h"
#include "engine/scene/node.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<Camera*> allCameras;

// Not isLive(): a builder uses a camera before it has had its first callback.
bool isOn(const Camera& camera) {
    return camera.enabled() && camera.node().activeInTree();
}

// The serial breaks ties, so cameras of equal order come out the same way in each frame, although
// the sort is not stable.
bool drawsBefore(const Camera* a, const Camera* b) {
    return a->order != b->order ? a->order < b->order : a->serial() < b->serial();
}

} // namespace

Camera::Camera() {
    allCameras.push_back(this);
}

Camera::~Camera() {
    std::erase(allCameras, this);
}

// With a `size` of 400 on a screen of 1920 by 1080, half is about 711 by 400, so the view is 1422
// units wide and 800 high.
Rect Camera::viewRect() const {
    const Vec2 center = node().worldPosition();
    const Vec2 half{size * screen::size().x / screen::size().y, size};
    return {center - half, center + half};
}

Vec2 Camera::screenToWorld(Vec2 point) const {
    return viewportToWorld(point / screen::size());
}

Vec2 Camera::worldToScreen(Vec2 point) const {
    return worldToViewport(point) * screen::size();
}

Vec2 Camera::viewportToWorld(Vec2 point) const {
    const Rect view = viewRect();
    return view.min + view.size() * point;
}

Vec2 Camera::worldToViewport(Vec2 point) const {
    const Rect view = viewRect();
    return (point - view.min) / view.size();
}

void Camera::collect(std::vector<Camera*>& cameras) {
    cameras.clear();
    for (Camera* camera : allCameras) {
        if (isOn(*camera)) cameras.push_back(camera);
    }
    std::ranges::sort(cameras, drawsBefore);
}

Camera* Camera::showing(int layer) {
    Camera* last = nullptr;
    for (Camera* camera : allCameras) {
        if (isOn(*camera) && camera->sees(layer) && (!last || drawsBefore(last, camera))) last = camera;
    }
    return last;
}

} // namespace engine
