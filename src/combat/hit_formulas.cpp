/*
 * Works out damage and knock-back from plain values and keeps no state. Knock-backs are
 * velocities: a direction away from the sword or the blast, with an upward part, times a force.
 * The meteor takes two stages: meteorShare decides whether an enemy is reached and how strongly,
 * and its share feeds both damage and throw.
 */
#include "combat/hit_formulas.h"

#include "battle/difficulty.h"
#include "battle/field_geometry.h"
#include "save/battle_stats.h"
#include "shell/util/math.h"

#include <algorithm>

using engine::Vec2;

namespace hitFormula {
namespace {

constexpr float kSwordForce = 3.1f; // for each point of power
constexpr float kSkillForce = 56.363636f;
constexpr float kBlastForce = 100;
const Vec2 kKillBonus{1.05f, 1.2f};

// The sign of the way from the guarded sword to an enemy.
float outward(Vec2 enemy) {
    return enemy.x < Config::mapSordV2.x ? -1 : 1;
}

Vec2 direction(Vec2 from, Vec2 to) {
    const float angle = QVRMath::getAim(from, to);
    return {std::cos(angle), std::sin(angle)};
}

// A level blow throws farther than a steep one.
float sideways(Vec2 enemy, Vec2 blow) {
    // A steep blow gives 0.3 and a level one 0.7, before any wobble.
    return outward(enemy) * (0.3f + 0.4f * std::abs(blow.x));
}

} // namespace

double swordDamage(const BattleStats& stats, float roll, bool critical, bool awakened) {
    // The floor of 1 comes before the factors, which multiply: 50 attack with a roll of 1.1 is 55,
    // a critical factor of 2 makes it 110, and an awakened factor of 1.5 makes it 165.
    double damage = std::max(1.0, stats.atk * roll);
    if (critical) damage *= stats.criticalATK_s;
    if (awakened) damage *= stats.kakusei_atk_s;
    return damage;
}

Vec2 swordKnockBack(const SwordBlow& blow) {
    const Vec2 way = direction(blow.from, blow.enemy) + blow.wobble;
    // Where enemies are kept low in the air, they are thrown as if they flew higher.
    const float openAir = StatBattleDataMana::MoveTypeAirAdjustMaxH;
    const float height = Config::GetEnemyPosY(blow.enemy.y) * openAir + (1 - openAir) - 0.375f;
    // A blow from above adds nothing here. A level blow gives 0.72 for a low enemy, but -0.16 at a
    // height of 0.625, so a high enemy is driven down.
    const float upward = 0.2f * std::max(way.y, 0.0f) + 0.8f * (0.9f - 1.76f * std::max(height, 0.0f));
    const Vec2 velocity = Vec2(sideways(blow.enemy, way), upward * blow.lift) * (kSwordForce * blow.power);
    return blow.killed ? velocity * kKillBonus : velocity;
}

Vec2 skillKnockBack(Vec2 enemy) {
    return Vec2(outward(enemy), 0.2f) * kSkillForce;
}

Vec2 finisherKnockBack(Vec2 enemy) {
    return Vec2(outward(enemy), 0.5f) * kSkillForce;
}

std::optional<float> meteorShare(Vec2 center, Vec2 enemy, float range) {
    const float wayOut = QVRMath::getLen2_daen(center, enemy, 1, 0.75f) / (range * range);
    // Written as a negation so that a NaN, as from a zero range at the very centre, also counts as
    // a miss.
    if (!(wayOut <= 1)) return std::nullopt;
    // The share is full up to a ratio of 0.5 and falls to 0.5 at the rim; a ratio of 0.8 gives
    // 0.7.
    return std::min(1.5f - wayOut, 1.0f);
}

double meteorDamage(double fullDamage, float share) {
    // Even at the rim, where the share is 0.5, nine tenths of the damage remain.
    return (0.2f * share + 0.8f) * fullDamage;
}

Vec2 meteorKnockBack(Vec2 center, Vec2 enemy, float share) {
    const Vec2 way = direction(center, enemy);
    // The least lift is 0.2, so an enemy below the centre is thrown up too.
    const float upward = std::max(0.3f * way.y + 0.28f, 0.2f);
    return Vec2(sideways(enemy, way), upward) * ((0.5f * share + 0.5f) * kBlastForce);
}

Vec2 barrierKnockBack(Vec2 enemy) {
    const Vec2 center = Config::mapSordV2 - Vec2(0, 10);
    // Full strength reaches out to 180, and from 450 on it stays at its least. A level enemy 270
    // to the right has a nearness of 0.7 and is thrown at about (70, 58.8).
    const float nearness = std::clamp(1 - QVRMath::GetLen(center, enemy) / 900, 0.5f, 0.8f);
    return (direction(center, enemy) + Vec2(0, 1.2f * nearness)) * (nearness * kBlastForce);
}

} // namespace hitFormula
