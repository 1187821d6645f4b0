// The screen on which accessories are fitted to weapons. PopWindowMediator::GetBukiKyoukaLayerClass gives it.
#pragma once

#include "shell/windows/window.h"

class BukiKyoukaLayer : public WindowExt {
public:
    void Open();
};
