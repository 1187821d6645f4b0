// The order in which the battle field is drawn; larger is in front. Config holds the fixed marks, and these
// are the places between them. All together, from the back:
//
//     sky, scenery (Map1), shadows, motes, enemies, motes, the guarded sword, the hero's sword, enemy shots,
//     skills, sprite effects, touch cursors, the hero, tap hints, boundary lines, pick-ups, the gauge, the
//     front scenery (Map21), damage numbers, side arrows, washes, the game-over curtain, the breaking sword
#pragma once

#include "battle/field_geometry.h"
#include "theme/layers.h"

namespace drawOrder {

// A background's layers count up from these two.
inline constexpr int kScenery = Config::Map1_OrderInLayer;
inline constexpr int kFrontScenery = Config::Map21_OrderInLayer;

inline constexpr int kShield = Config::MySord_OrderInLayer + 20;
inline constexpr int kFragments = Config::skill_OrderInLayer_Start - 10;
// Shots count up from here, among the skills.
inline constexpr int kEnemyShots = Config::skill_OrderInLayer_Start;
inline constexpr int kSpriteEffects = Config::skill_OrderInLayer_END;
// Behind the hero, who comes to stand on them.
inline constexpr int kTouchCursors = Config::My_OrderInLayer - 15;
inline constexpr int kDamageNumbers = 800;
inline constexpr int kCursors = 850;
// Colours laid over the whole field, such as the boss warning's.
inline constexpr int kWash = 900;
inline constexpr int kCurtain = Config::GameOverFrontBlack_OrderInLayer;

// Under the camera that never moves, just over the header: the start curtain hides the header and the gauges
// as well as the field until the battle begins, and the stage title stands on it.
inline constexpr int kStartCurtain = theme::order::kScreenUi + 1;
inline constexpr int kTitleBanner = kStartCurtain + 1;

} // namespace drawOrder
