// The clearing in the fog round a node that is cleared or playable: two shapes that cut the fog away from its
// icon, over a pool of light, which swirl open, pulse and close. One of them turns slowly.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "theme/layers.h"

namespace engine {
class Image;
}

class MapSelectIcoButtonOne;

class MapSelectIcoMaskOne : public engine::Component {
public:
    // The order of the fog over the map, which the clearings cut and nothing else.
    static constexpr int kFogOrder = theme::order::kScreenSprites + 1;

    // Each part carries one of the shapes. Both start at a random angle, and the second turns.
    MapSelectIcoMaskOne(MapSelectIcoButtonOne& icon, engine::Image& mask2tf, engine::Image& mask4tf);

    // Closes it, and sizes it for the icon's new node.
    void ReInit(float scale);
    // Nothing when it is open already, or closed already.
    void MaskON(bool maskAnime);
    void MaskOFF(bool maskAnime);
    // Closes it at once, whatever it was doing.
    void KyouseiMaskOFF();
    // One step of its pulsing.
    void UPD(float sumtime);

    // Whether its light can reach into that part of the world.
    bool reaches(const engine::Rect& view) const;

private:
    float pulsedScale() const;
    void setOpening(float scale);
    void stopMoving();

    MapSelectIcoButtonOne& ico;
    engine::Image& mask2tf;
    engine::Image& mask4tf;
    bool isMaskONOFF = false;
    bool isUPDEnable = false; // it is pulsing
    float baseScale = 5;
    float currentScale = 5;
    float time;
};
