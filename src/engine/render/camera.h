// An upright orthographic view of the world, centred on its node, that fills the screen.
// Screen points are pixels from the bottom left; viewport points are fractions from there.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    // Half the height of the view, in world units.
    float size = 400;
    // A bit for each layer that it draws.
    std::uint32_t layerMask = ~0U;
    // Cameras draw from the lowest order up, each over what those before it left. A frame starts black.
    int order = 0;

    // Called round its drawing, so only in frames that are drawn: nothing may advance in them.
    Action preRender;
    Action postRender;

    bool sees(int layer) const { return (layerMask >> layer & 1U) != 0; }
    // The part of the world that it shows.
    Rect viewRect() const;

    Vec2 screenToWorld(Vec2 point) const;
    Vec2 worldToScreen(Vec2 point) const;
    Vec2 viewportToWorld(Vec2 point) const;
    Vec2 worldToViewport(Vec2 point) const;

    // Replaces `cameras` with those that are switched on, in drawing order.
    static void collect(std::vector<Camera*>& cameras);
    // The last camera to draw that layer, or null.
    static Camera* showing(int layer);
};

} // namespace engine
