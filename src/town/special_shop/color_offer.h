// The free choice of colours for the hero's head and cloak.
#pragma once

#include "shell/windows/window.h"

#include <array>

class LayerUI_CrystalOrKakinInfo1;

class Kakin_PlayerColorWindow : public WindowExt {
public:
    static constexpr int kParts = 2; // the head, then the cloak
    static constexpr int kColors = 8;

    void Open();
    // Chooses and saves that colour for that part.
    void ButtonFunc_Color(int part, int color);

    LayerUI_CrystalOrKakinInfo1* _LayerUI_CrystalOrKakinInfo1 = nullptr; // the frame, which closes it
    // The rims (waku) of the colours' buttons.
    std::array<std::array<engine::Image*, kColors>, kParts> colorWakImageA{};

private:
    // Lights the rims of the chosen colours.
    void ButtonSelect();
};
