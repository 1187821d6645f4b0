// What is drawn over what, for the whole game, and the units of the UI.
//
// Three cameras draw in turn, each only its own layer: the battle camera, which follows the hero; the fixed
// battle camera, which zooms with it but stands still; and the main camera, which never moves or zooms.
#pragma once

namespace theme {

// The UI canvas is this many units on a 9:16 screen.
inline constexpr float kCanvasWidth = 900;
inline constexpr float kCanvasHeight = 1600;
// World units for each canvas unit on a 9:16 screen.
inline constexpr float kCanvasScale = 0.5f;

namespace layer {
inline constexpr int kMain = 0;
inline constexpr int kBattle = 9;
inline constexpr int kBattleFixed = 12;
} // namespace layer

// Drawing orders under the main camera. Each begins a band that reaches up to the next.
namespace order {
inline constexpr int kScreenSprites = 0;
inline constexpr int kScreenUi = 1000;
inline constexpr int kScreenWindows = 2000; // town, shop, options, result
inline constexpr int kHeroScreen = 3000;
inline constexpr int kSharedWindows = 4000; // items, skills
inline constexpr int kGuide = 5000;
inline constexpr int kMessageBoxes = 6000;
inline constexpr int kBusyOverlay = 7000;
inline constexpr int kToast = 7500;
inline constexpr int kFader = 8000;
inline constexpr int kAds = 8500;
inline constexpr int kLoading = 9000;
} // namespace order

} // namespace theme
