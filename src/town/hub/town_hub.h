// A town's hub window.
#pragma once

#include "shell/windows/window.h"

class TougizyouWindow;

class LayerUI_Town : public WindowExt {
public:
    TougizyouWindow* _TougizyouWindow = nullptr;
};
