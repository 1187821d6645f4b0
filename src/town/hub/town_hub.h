// A town's hub window: what the town has to offer, and a door to each facility.
// PopWindowMediator::GetTownWindowClass gives it.
#pragma once

#include "shell/windows/window.h"

#include <array>

class LayerUI_Kaziya;
class MapInfoOne_OPD;
class SindenWindow;
class TougizyouWindow;

// The door to a facility that a town may lack.
struct LayerUI_Town_ButtonOne {
    ButtonW* buttonW = nullptr;
    engine::Node* hideObj = nullptr; // covers the button where the town lacks it
};

class LayerUI_Town : public WindowExt {
public:
    // The town last opened.
    static inline int MapInfoUID = 0;

    // Also enters the town in the history of those visited.
    void open(MapInfoOne_OPD& info);
    void Close();

    // The shop, the hospital's recovery, the blacksmith, the temple and the arena.
    void BUTTON_shop();
    void BUTTON_Kaihuku();
    void BUTTON_Kaziya();
    void BUTTON_Sinden();
    void BUTTON_Tougizyou();
    void BUTTON_close();

    engine::Image* ico = nullptr;
    GlyphTextCvsW* titleText = nullptr;
    GlyphTextCvsW* mainDText = nullptr; // the description
    LayerUI_Town_ButtonOne kaihukuButtonW;
    LayerUI_Town_ButtonOne kaziyaButtonW;
    LayerUI_Town_ButtonOne tougizyouButtonW;
    LayerUI_Town_ButtonOne sindenButtonW;
    // The icons of the facilities (sisetu) that the town has, from the left.
    std::array<engine::Image*, 5> sisetuIcoA{};

    TougizyouWindow* _TougizyouWindow = nullptr;
    LayerUI_Kaziya* _LayerUI_Kaziya = nullptr;
    SindenWindow* _SindenWindow = nullptr;
};

// Sets PopWindowMana's field.
LayerUI_Town& buildTownHub(engine::Node& layer);
