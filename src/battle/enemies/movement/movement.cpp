/*
 * Keeps what the movement patterns share: the measured distance to the guarded sword, and the pace
 * factors worked out from it. SetInitData must run first, as it binds the enemy and takes the
 * first measurement. The factors then go by the last measured distance, not by the enemy's present
 * position.
 */
#include "battle/enemies/movement/movement.h"

#include "battle/enemies/enemy.h"
#include "battle/field_geometry.h"
#include "data/enemies/enemy_instance.h"
#include "data/rules/battle_rules.h"

#include <cmath>

namespace {

constexpr int kFirstStrikes = 3;

// Friction comes off after the factor, and a rest of 0.01 or less becomes exactly 0, so that a
// speed does end: 0.02 at factor 0.5 leaves 0.0075, hence 0.
float decayed(float speed, float factor) {
    constexpr float kFriction = 0.0025f;
    constexpr float kStill = 0.01f;
    const float left = std::abs(speed * factor) - kFriction;
    return left <= kStill ? 0 : std::copysign(left, speed);
}

} // namespace

void EnemyMove::SetInitData(EnemyOneMana& moved, const EnemyData_OnPlayerData& battleAndEnemyData,
                            EnemyOneMana_SrAnime& animation) {
    enemy = &moved;
    TF = &moved.TF;
    data_ = &battleAndEnemyData;
    srAnime = &animation;
    moveType1 = static_cast<MoveType>(data_->MoveType1);
    // A pooled movement may still hold the halt and the speed-ups of its last enemy.
    MidStop_StopX_s = 0;
    upSpeedTimes = 0;
    measureRange();
}

void EnemyMove::SetMoveTargetTotyu(float totyu, float slowTime) {
    MidStop_StopX_s = totyu;
    MidStop_SlowTime_s = slowTime;
}

float EnemyMove::haltPlace(int digit) {
    return (0.088f * static_cast<float>(digit) + 0.1f) * GameConst_Battle::GetRandamBase1_B();
}

void EnemyMove::measureRange() {
    mapSordRange_x = Config::GetEnemyABSPosX_MyKyoukai(TF->position().x);
}

// Bands must run from the farthest to the nearest, as the first match wins.
float EnemyMove::byRange(std::initializer_list<Band> bands, float nearest) const {
    for (const Band& band : bands) {
        if (mapSordRange_x > band.beyond) return band.value;
    }
    return nearest;
}

// It slows between 1.15 and 0.85 times the halt's distance.
float EnemyMove::midStopFactor() const {
    // For a halt at 0.4 with pace 0.1, the factor is 1 from 0.46 on, 0.55 at 0.4, and 0.1 from
    // 0.34 inward.
    if (mapSordRange_x >= 1.15f * MidStop_StopX_s) return 1;
    const float share = (mapSordRange_x - 0.85f * MidStop_StopX_s) / (0.3f * MidStop_StopX_s);
    return engine::lerp(MidStop_SlowTime_s, 1, engine::clamp01(share));
}

float EnemyMove::gentleApproach() const {
    return mapSordRange_x < 0.2f ? mapSordRange_x / 0.2f * 0.6f + 0.4f : 1;
}

bool EnemyMove::hasNotStruck() const {
    return enemy->mapSordHitTimes == 0;
}

bool EnemyMove::isOneOfFirstStrikes() const {
    return enemy->mapSordHitTimes <= kFirstStrikes;
}

float EnemyMove::takeSpeedUp(float x) {
    const float weight = 1 - 0.1f * upSpeedTimes++;
    return weight * (weight >= 0.1f ? x : 0.1f);
}

bool EnemyMove::decay(engine::Vec2& velocity, engine::Vec2 factors) {
    velocity = {decayed(velocity.x, factors.x), decayed(velocity.y, factors.y)};
    return velocity == engine::Vec2(0);
}
