// The fog over the preview of a branch that the player passed by, and its release for coins or crystals.
#pragma once

#include "engine/scene/component.h"

class ButtonW;
class MapInfoOne_OPD;
class MapKakuninWindow;

class MapKakunin_Kiri : public engine::Component {
public:
    ButtonW* ButtonW_LabelGTXW_kaizyoCrystal = nullptr;
    ButtonW* kaizyoCoinButtonW = nullptr;
    MapKakuninWindow* mapKakuninWindow = nullptr;

    // Whether the node is unplayed and unreleased while a battle beside it has been won.
    static bool covers(const MapInfoOne_OPD& info);
    // The price of the next release, which rises with each release of the run.
    static double CoinCost();

    // Shows the panel with its prices, and hides it.
    void KiriOn(const MapInfoOne_OPD& info);
    void KiriOff(const MapInfoOne_OPD& info);

    // Release the fog, for coins and for crystals.
    void BUTTON_Kaizyo_Coin();
    void BUTTON_Kaizyo_Crystal();

private:
    void release();

    const MapInfoOne_OPD* info_ = nullptr;
};
