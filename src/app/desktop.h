// Plays the game in a window, at 60 frames a second, until the player or a signal ends it.
#pragma once

#include "app/options.h"

namespace app {

// Throws std::runtime_error, with one line for the player, when it cannot begin.
void playOnDesktop(Options options);

} // namespace app
