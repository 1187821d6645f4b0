// The window that shows what a stage holds, and starts its battle.
#pragma once

#include "engine/task/task.h"
#include "shell/windows/window.h"

class MapKakuninWindow : public WindowExt {
public:
    engine::Task<> open(int MapInfoUID);
};

// Sets PopWindowMana's field.
MapKakuninWindow& buildStagePreview(engine::Node& layer);
