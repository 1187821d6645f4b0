// The result window of the slime arena.
#pragma once

#include "engine/core/callback.h"
#include "shell/windows/window.h"

class SlimeTougizyouTypeClearUI : public WindowExt {
public:
    // `closeAct` runs when it has been switched off again.
    void OpenAnimeStart(const engine::Action& closeAct);
};

SlimeTougizyouTypeClearUI& buildArenaResult(engine::Node& layer);
