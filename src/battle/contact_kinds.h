// What a collider on the battle field is, for engine::Collider's constructor and onEnter.
#pragma once

namespace contact {

inline constexpr int kEnemy = 0;
inline constexpr int kEnemyShot = 1;
// The area that a swing of the hero's sword hits.
inline constexpr int kHitWindow = 2;
inline constexpr int kGuardedSword = 3;
inline constexpr int kSkill = 4;

} // namespace contact
