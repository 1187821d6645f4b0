// The arena's window in a town.
#pragma once

#include "shell/windows/window.h"

class TougizyouWindow : public WindowExt {
public:
    void Open(bool isFromBattle);
};
