// The damage and knock-back of the hero's side as plain arithmetic. The caller draws the random numbers.
// Knock-backs are velocities, and an enemy's position is that of its feet.
#pragma once

#include "engine/core/math.h"

#include <optional>

struct BattleStats;

namespace hitFormula {

// `roll` is about 1. The least is 1 before the critical and the awakened factor.
double swordDamage(const BattleStats& stats, float roll, bool critical, bool awakened);

struct SwordBlow {
    engine::Vec2 from;
    engine::Vec2 enemy;
    engine::Vec2 wobble; // added to the blow's direction
    float power;         // 100 is the hero's own
    float lift;          // a factor on the upward part
    bool killed;
};
// Away from the guarded sword wherever the blow comes from, and less high the higher the enemy flies.
engine::Vec2 swordKnockBack(const SwordBlow& blow);

// Of a skill with both of its factors at 1, before the roll.
engine::Vec2 skillKnockBack(engine::Vec2 enemy);
// Of the last hit of a locked series, likewise.
engine::Vec2 finisherKnockBack(engine::Vec2 enemy);

// How fully a meteor hits: 0.5 on the rim of its ellipse, 1 over the inner half of its area, none outside.
std::optional<float> meteorShare(engine::Vec2 center, engine::Vec2 enemy, float range);
double meteorDamage(double fullDamage, float share);
engine::Vec2 meteorKnockBack(engine::Vec2 center, engine::Vec2 enemy, float share);

// Outward and up from the guarded sword's foot, and stronger near it.
engine::Vec2 barrierKnockBack(engine::Vec2 enemy);

} // namespace hitFormula
