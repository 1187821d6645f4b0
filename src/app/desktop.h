// Plays the game in a window, at 60 frames a second, until the player or a signal ends it.
#pragma once

#include "app/options.h"

namespace app {

// The exit status. A failure to start is told on standard error and in the window, which stays until it is
// closed; where no window can be opened it throws std::runtime_error, with one line for the player.
int playOnDesktop(Options options);

} // namespace app
