// The two message boxes of an account switch. Neither can be left: the way out is to close the game.
#pragma once

namespace switch_boxes {

// While the other account's save is fetched.
void LoadingLoop();
// Once it is in place.
void RestartLoop();

} // namespace switch_boxes
