// The red flare at one side of the screen that shakes (yure) when the guarded sword is hit out of view.
#pragma once

#include "engine/render/sprite_renderer.h"

class MapSordWarning : public engine::Component {
public:
    explicit MapSordWarning(engine::SpriteRenderer& flare) : sr(flare) {}

    // Starts the shake or strengthens it. The fewer hit points are left, the redder the flare.
    void setYure(float hpWaria);

    void onFrame() override;
    void onDisable() override;

private:
    void jolt();
    void rest();

    engine::SpriteRenderer& sr;
    bool shaking_ = false;
    engine::Vec2 rePosV;
    engine::Vec2 reScaV;
    float yureTime = 0;
    float yureKankakuTime = 0; // since the last jolt
    float yureScale2 = 0;      // the strength that hits in a row have built up
    float yureHanten = 1;      // the sign of the next offset
    engine::Vec2 yureDV;       // the current offset
};
