// The advice that a new player may get before a stage's preview.
#pragma once

#include "engine/core/callback.h"

class MapInfoOne_OPD;

// Puts up the first notice that applies, which runs `then` when it is closed. False when none does.
bool showStageNotice(const MapInfoOne_OPD& info, const engine::Action& then);
