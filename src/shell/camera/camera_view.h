// A camera with the bounds that it had when it was last fitted, and whoever wants to hear of the next
// fitting.
#pragma once

#include "engine/core/callback.h"
#include "engine/render/camera.h"

#include <vector>

class CamrraScriptExt : public engine::Component {
public:
    explicit CamrraScriptExt(engine::Camera& camera) : cameraCmponent(camera) {}

    // Sets the half height, takes the bounds and tells the listeners.
    void InitOrReInit(float ort);
    // Each listener has one callback, which goes with it.
    void AddReInitFunc(const engine::Tracked& listener, const engine::Action& callback);
    void IfDestroy(const engine::Tracked& listener);

    engine::Camera& cameraCmponent;
    engine::Vec2 cameraMin;
    engine::Vec2 cameraMax;
    float cameraW = 0;
    float cameraH = 0;

private:
    struct Listener {
        engine::Handle<const engine::Tracked> owner;
        engine::Action callback;
    };

    std::vector<Listener> reInitFuncList;
};
