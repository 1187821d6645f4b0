// The ways in which an enemy that has just been put in play takes the field. Each places it, completes its
// set-up and turns it toward the middle.
#pragma once

class EnemyOneMana;

namespace entrance {

// Stands well out on its side when the battle opens.
void placeAtStart(EnemyOneMana& enemy);
// As its record says: appears inside the field, or is thrown in from beyond the edge.
void bringIn(EnemyOneMana& enemy);

} // namespace entrance
