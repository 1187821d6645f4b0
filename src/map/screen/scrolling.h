// Drags the map. It moves with the finger, by a share of the finger's way in the screen's own pixels, over
// the nodes that can be reached, resists beyond them, and springs back when it is let go.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <optional>
#include <span>

class MapSelectIcoButtonOne;

// A drag starts on this component's node or on anything below it.
class XYScrollLayer : public engine::Component {
public:
    // The period of the mist's pattern, in world units.
    static constexpr float kTileSize = 88;

    // Takes the range from the first icon and those that are cleared or playable.
    void SetScrollHaniFixd(std::span<MapSelectIcoButtonOne* const> icons);

    void onFrame() override;
    void onAfterFrame() override { frontUPD(); }

    engine::Node* scrollLayerTF = nullptr;
    // The repeating mist, which moves with the map and is put back by whole tiles.
    engine::Node* front11 = nullptr;

private:
    bool IsMouseDownOK_ReacastSystem(engine::Vec2 screenPoint) const;
    void drag();
    void springBack();
    void frontUPD() const;

    // The positions at which the layer may rest.
    engine::Rect haniRect;
    // Where the finger was, in pixels of the render resolution, while it drags.
    std::optional<engine::Vec2> tempPos;
    float haniTimer = 0;
};
