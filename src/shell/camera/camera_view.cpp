/*
 * Stores the view's bounds at each fitting and then calls the listeners, who can read the new
 * bounds.
 */
#include "shell/camera/camera_view.h"

void CamrraScriptExt::InitOrReInit(float ort) {
    cameraCmponent.size = ort;
    const engine::Rect view = cameraCmponent.viewRect();
    cameraMin = view.min;
    cameraMax = view.max;
    cameraW = view.width();
    cameraH = view.height();
    // Walks a copy, since a callback may add or remove listeners. The owner is tested just before
    // its call because an earlier callback may have destroyed it.
    for (const Listener& listener : std::vector(reInitFuncList)) {
        if (listener.owner) listener.callback();
    }
}

void CamrraScriptExt::AddReInitFunc(const engine::Tracked& listener, const engine::Action& callback) {
    IfDestroy(listener);
    reInitFuncList.push_back({listener, callback});
}

void CamrraScriptExt::IfDestroy(const engine::Tracked& listener) {
    // Also sweeps out entries whose owners are gone.
    std::erase_if(reInitFuncList,
                  [&](const Listener& entry) { return !entry.owner || entry.owner == &listener; });
}
