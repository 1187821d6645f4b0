// The clearing in the fog round a node that is cleared or playable: a pool of light under its icon, which
// swirls open, pulses and closes. The icon comes out of the fog as far as its clearing is open.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

class MapSelectIcoButtonOne;

class MapSelectIcoMaskOne : public engine::Component {
public:
    // The rays start at a random angle and turn slowly.
    MapSelectIcoMaskOne(MapSelectIcoButtonOne& icon, engine::Image& pool, engine::Image& rays);

    // Closes it, and sizes it for the icon's new node.
    void ReInit(float scale);
    // One that is open already only changes its light, and one that is closed stays so.
    void MaskON(bool maskAnime, engine::Color light);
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
    engine::Image& pool_;
    engine::Image& rays_;
    bool isMaskONOFF = false;
    bool isUPDEnable = false; // it is pulsing
    float baseScale = 5;
    float currentScale = 5;
    float time;
};
