// Takes a still of the whole screen, such as the last frame of a battle for the map's backdrop.
// Every still goes into the same texture, until ResetTex2D; whoever shows one keeps it alive by sharing it.
#pragma once

#include "engine/core/callback.h"
#include "engine/render/capture.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"

#include <memory>

class CameraSS : public engine::Component {
public:
    using Still = std::shared_ptr<const engine::Capture>;

    static inline CameraSS* inst = nullptr;

    CameraSS() { inst = this; }
    ~CameraSS() override { inst = nullptr; }

    // Calls back at the end of this frame.
    void GetSS(const engine::Callback<void(const Still&)>& callback);
    // The next still gets a texture of its own, as it must after a change of resolution.
    static void ResetTex2D();

private:
    engine::Task<> capture(engine::Callback<void(const Still&)> callback);

    std::shared_ptr<engine::Capture> tex2D;
};
