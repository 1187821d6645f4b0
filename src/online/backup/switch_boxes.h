// The message boxes of an account switch. The loading box and the restart box cannot be left: the way out is
// to close the game.
#pragma once

namespace switch_boxes {

// While the other account's save is fetched.
void LoadingLoop();
// Once it is in place.
void RestartLoop();
// In place of the loading box, when the save that came cannot be read. It closes, and play goes on.
void Unreadable();

} // namespace switch_boxes
