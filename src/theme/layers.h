// What is drawn over what, for the whole game, and the units of the UI.
#pragma once

namespace theme {

// The UI canvas is this many units on a 9:16 screen, and always this high.
inline constexpr float kCanvasWidth = 900;
inline constexpr float kCanvasHeight = 1600;
// World units for each canvas unit.
inline constexpr float kCanvasScale = 0.5f;

} // namespace theme
