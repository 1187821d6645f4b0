// The hub of the lasting bonuses, which the status screen's bonus button opens.
#pragma once

#include "shell/windows/window.h"

class StatBonusWindow : public WindowExt {
public:
    void Open();
};

// `layer` is the hero screen's canvas for windows.
StatBonusWindow& buildBonusHub(engine::Node& layer);
