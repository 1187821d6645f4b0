// The hub of the lasting bonuses, which the status screen's bonus button opens.
// Each of its four buttons sums one up and leads to its window, or says at which level it is won.
#pragma once

#include "shell/windows/window.h"

class PlayerKyoukaLayer;

class StatBonusWindow : public WindowExt {
public:
    void Open();
    void BUTTON_close();

    void BUTTON_MaxLVBunus();
    void BUTTON_GoldCrystal();
    // The shadow swords, which attack on their own.
    void BUTTON_ZidouKougeki();
    // The upgrade stones.
    void BUTTON_Kyoukaseki();
    // Leads to that entry of the towns last visited, if it still is a town.
    void IcoOn(int buttonID);

    ButtonW* lvbonusButtonW = nullptr;
    ButtonW* coinZoukaButtonW = nullptr; // the gold crystal's coin bonus
    ButtonW* ZidouKOugekiButtonW = nullptr;
    ButtonW* KyoukaSekiButtonW = nullptr;
    engine::Image* coinZoukaIcoImage = nullptr;
    engine::Image* zidouKougekiIcoImage = nullptr;
    PlayerKyoukaLayer* _PlayerKyoukaLayer = nullptr;
};

// `layer` is the hero screen's canvas for windows. Also builds the upgrade-stone screen.
StatBonusWindow& buildBonusHub(engine::Node& layer);
