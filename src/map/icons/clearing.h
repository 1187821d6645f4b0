// The clearing in the fog round a node that is cleared or playable: a pool of light under its icon, which
// swirls open, pulses and closes. The icon comes out of the fog as far as its clearing is open.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

class MapSelectIcoButtonOne;

class MapSelectIcoMaskOne : public engine::Component {
public:
    // The two parts lie at random angles, and the second turns slowly.
    MapSelectIcoMaskOne(MapSelectIcoButtonOne& icon, engine::Node& mask2tf, engine::Node& turning);

    // Closes it, and sizes it for the icon's new node.
    void ReInit(float scale);
    // Each does nothing when it is that way already.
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
    engine::Node& mask4tf;
    bool isMaskONOFF = false;
    bool isUPDEnable = false; // it is pulsing
    float baseScale = 5;
    float currentScale = 5;
    float time;
};
