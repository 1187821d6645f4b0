// A town's hub window.
#pragma once

#include "shell/windows/window.h"

class TougizyouWindow;

class MapInfoOne_OPD;

class LayerUI_Town : public WindowExt {
public:
    void open(MapInfoOne_OPD& info);

    TougizyouWindow* _TougizyouWindow = nullptr;
};

// Sets PopWindowMana's field.
LayerUI_Town& buildTownHub(engine::Node& layer);
