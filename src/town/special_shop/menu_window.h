// The special shop's menu, reached from the options. Choosing an offer closes the menu for good.
#pragma once

#include "shell/windows/window.h"

class Kakin_FirstBookWindow;
class Kakin_PlayerColorWindow;
class LayerUI_CrystalOrKakinInfo1;

class KakinManaWindow : public WindowExt {
public:
    void Open();
    // The blue (aoi) skill ring, the first book, and the hero's colours.
    void BUTTON_One_AoiSlotRing();
    void BUTTON_One_FirstBook();
    void BUTTON_One_PlayerColor();
    void BUTTON_Close();

    LayerUI_CrystalOrKakinInfo1* _LayerUI_CrystalOrKakinInfo1 = nullptr;
    Kakin_FirstBookWindow* _Kakin_FirstBook = nullptr;
    Kakin_PlayerColorWindow* _Kakin_PlayerColorWindow = nullptr;
};

// The menu and its three offers. The town shop, which opens the ring offer too, is built before it.
KakinManaWindow& buildSpecialShop(engine::Node& layer);
