/*
 * Computes the next position of a flying enemy that bobs, wanders or dashes. The constructors turn
 * the digits of the movement code into strengths, counts and times, and advance moves the timers
 * on by kFixedStep. Bobbing steers afresh at each step, wandering turns gradually toward a chosen
 * point, and dashing holds its aim until the next dash. Nothing here keeps the result inside the
 * field; the caller does that.
 */
#include "battle/enemies/movement/flights.h"

#include "battle/difficulty.h"
#include "battle/field_geometry.h"
#include "data/enemies/enemy_instance.h"
#include "engine/core/clock.h"
#include "shell/util/math.h"
#include "shell/util/random.h"

#include <algorithm>

using engine::kFixedStep;
using engine::Vec2;
using QVRRandom::chance;
using QVRRandom::plusMinus_range_base0;
using StatBattleDataMana::MoveTypeAirAdjustMaxH;
using enum EnemyMove::MoveType;

namespace {

// A wanderer gives a point up after this many seconds, and up to as many again.
constexpr float kPatience = 3;

EnemyMove::MoveType patternOf(const EnemyData_OnPlayerData& data) {
    return static_cast<EnemyMove::MoveType>(data.MoveType1);
}

Vec2 along(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

float wanderingLimit() {
    return 0.85f * Config::kyoukaisen;
}

// With the sword at x 0, a quarter of the points at 200 become 100.
float sometimesHalfwayToSword(float x) {
    return chance(0.25f) ? x / 2 + Config::mapSordX / 2 : x;
}

// Within `reach` of x, or well back inside if that would leave the field.
float nearbyX(float x, float reach) {
    float next = x + engine::random().range(-reach, reach);
    // The way back is measured from x and not from the rejected point: from x 400, a point too far
    // right becomes one at 100 to 300.
    if (std::abs(next) > wanderingLimit())
        next = x - std::copysign(engine::random().range(100.0f, 300.0f), next);
    return sometimesHalfwayToSword(next);
}

// A little up or down from y, and back toward the middle of the air from its top and bottom.
float nearbyY(float y) {
    const float height = Config::GetEnemyPosY(y);
    if (height > 0.75f * MoveTypeAirAdjustMaxH)
        return Config::GetMapPosY(height - engine::random().range(0.0f, 0.1f));
    if (height < 0.2f * MoveTypeAirAdjustMaxH)
        return Config::GetMapPosY(height + engine::random().range(0.0f, 0.1f));
    return Config::GetMapPosY(height + plusMinus_range_base0(0.05f, 0.1f));
}

float flyingY(float height) {
    return Config::GetMapPosY(height) * MoveTypeAirAdjustMaxH;
}

} // namespace

float FlightStep::distance() const {
    // A midStop of 0 makes this 0 whatever the speed.
    return speed * eagerness * kFixedStep * midStop;
}

// The random phase keeps enemies of one kind from bobbing in step.
BobbingFlight::BobbingFlight(const EnemyData_OnPlayerData& data)
    : surges_(patternOf(data) == M84起伏), bobStrength_(static_cast<float>(data.MoveType2)),
      surgeStrength_(0.111f * static_cast<float>(data.MoveType4)),
      temperament_(data.randomOtherParameterEnemyMove), phase_(engine::random().range(0.0f, 100.0f)) {
    if (data.MoveType3 > 0) {
        // The digits 1 to 9 give levels from 0 to 1. The digit 5 gives 0.5 and so a height of
        // 0.475 before the random part; a reversed digit 2 turns 0.125 into 0.875.
        float level = 0.125f * static_cast<float>(data.MoveType3 - 1);
        if (patternOf(data) == M59上下運動と位置調整と低確率逆位置 && chance(0.2f)) level = 1 - level;
        height_ = flyingY(0.65f * level + 0.15f + plusMinus_range_base0(0.1f, 0.05f));
    } else if (surges_) {
        // Not 0, which would mean no height and send advance straight at the target.
        height_ = -1;
    }
}

Vec2 BobbingFlight::advance(const FlightStep& step) {
    phase_ += kFixedStep;
    const Vec2 goal = height_ != 0 ? TakasaItiTyousei(step.position.x, step.target) : step.target;
    // During a drift back this is negative, and the enemy moves away from its goal.
    const float distance = step.distance() * (surges_ ? surge() : 1);
    Vec2 next = step.position + along(QVRMath::getAim(step.position, goal)) * distance;

    const float rate = surges_ ? 0.1f * bobStrength_ + 1.75f : 0.08f * bobStrength_ + 1.6f;
    // The lift is added outside the distance, so a halted enemy still bobs. With strength 3 it
    // peaks at 2 a step downward and, by the factor below, 2.4 upward.
    const float lift = std::sin(phase_ * rate) * (0.5f * bobStrength_ + 0.5f);
    next.y += lift > 0 ? 1.2f * lift : lift;
    return next;
}

// 1 for most of the time, and below 0 for a moment between two surges.
float BobbingFlight::surge() const {
    // At strength 1 the swell is three times the cosine, so the result is 1 while the cosine is at
    // least a third, and falls to -2.5 where it is 0.
    const float swell = std::abs(std::cos(phase_ * (0.3f * surgeStrength_ + 0.3f))) * (surgeStrength_ + 2);
    return engine::lerp(-1.25f * (surgeStrength_ + 1), 1, std::min(swell, 1.0f));
}

Vec2 BobbingFlight::TakasaItiTyousei(float vcx, Vec2 target) const {
    const float keep = temperament_ <= 0.1f   ? engine::random().range(0.8f, 0.85f)
                       : temperament_ <= 0.2f ? engine::random().range(0.9f, 0.95f)
                                              : 0.9f;
    const float range = Config::GetEnemyABSPosX(vcx);
    // The weight rises fast and then flattens: a range of 0.5 already gives 0.725. At 0 the goal
    // is the target itself, and at 1 it lies wholly at height_.
    const float farness = 0.1f * range + 0.9f * (1 - (1 - range) * (1 - range));
    return engine::lerp(target, Vec2(engine::lerp(target.x, vcx, keep), height_), farness);
}

WanderingFlight::WanderingFlight(const EnemyData_OnPlayerData& data, Vec2 position)
    : pattern_(patternOf(data)), points_(data.MoveType2) {
    // This call needs pattern_ and points_ set, and it changes visited_ and onPoint_, so their
    // random starts are drawn after it.
    setChangeRandamPoint(position);
    // Starts already turned to the first point, instead of curving in from angle 0.
    heading_ = wantedHeading_;
    onPoint_ = engine::random().range(-2 * kPatience, 0.0f);
    visited_ = engine::random().range(-2, 0);
}

void WanderingFlight::restart(Vec2 position) {
    // A start below 0 adds points. It must be set before the next point is chosen, since that
    // choice reads it.
    visited_ = engine::random().range(-3, 0);
    setChangeRandamPoint(position);
}

Vec2 WanderingFlight::randomPoint(Vec2 position) const {
    if (pattern_ == M72近距離ランダム) return {nearbyX(position.x, 150), nearbyY(position.y)};
    if (pattern_ == M74ランダムに飛ぶ上方向)
        return {nearbyX(position.x, 200), flyingY(engine::random().range(0.4f, 0.85f))};
    const float x = sometimesHalfwayToSword(engine::random().range(-wanderingLimit(), wanderingLimit()));
    return {x, flyingY(engine::random().range(0.1f, 0.8f))};
}

void WanderingFlight::setChangeRandamPoint(Vec2 position) {
    // With 3 points and a count starting at 0, the counts 0 to 3 draw random points and 4 gives
    // the sword. The count keeps rising, so later points are on the sword too, until restart.
    point_ = visited_ > points_ ? Config::GetMapSordPosV2HRand(0.75f) : randomPoint(position);
    ++visited_;
    const Vec2 way = point_ - position;
    // An axis without any distance has no side, so the old sides stay.
    if (way.x != 0 && way.y != 0) side_ = {std::copysign(1.0f, way.x), std::copysign(1.0f, way.y)};
    wantedHeading_ = QVRMath::getAim(position, point_);
    onPoint_ = engine::random().range(-kPatience, 0.0f);
}

Vec2 WanderingFlight::advance(const FlightStep& step) {
    onPoint_ += kFixedStep;
    untilAim_ -= kFixedStep;
    // Multiplying by the side makes both parts positive once the point is passed on both axes. For
    // a point at (100, 50) approached from (0, 0), (110, 60) counts as past and (110, 40) does
    // not.
    const Vec2 past = (step.position - point_) * side_;
    if ((past.x > 0 && past.y > 0) || onPoint_ > kPatience) setChangeRandamPoint(step.position);
    if (untilAim_ <= 0) {
        wantedHeading_ = QVRMath::getAim(step.position, point_);
        untilAim_ = engine::random().range(2.0f, 3.0f);
    }
    heading_ = engine::lerp(heading_, wantedHeading_, 0.1f);
    return step.position + along(heading_) * step.distance();
}

// sinceDash_ starts at the full interval, so the first advance dashes at once; interval_ must stay
// declared before it. dashSeconds_ is a divisor in advance and is still 0.033 at the digit 9.
DashingFlight::DashingFlight(const EnemyData_OnPlayerData& data)
    : wideSpread_(patternOf(data) == M80前方向広ダッシュ ? 0.6f : 0.4f), wideDashes_(data.MoveType2),
      dashes_(engine::random().range(-2, 0)), interval_((0.14f * static_cast<float>(data.MoveType3) + 0.6f) *
                                                        QVRRandom::plusMinus_range_base1(0.025f, 0.025f)),
      strength_(0.6f * static_cast<float>(data.MoveType4) + 3.2f),
      dashSeconds_(1.5f - 0.163f * static_cast<float>(data.MoveType4)), sinceDash_(interval_) {}

void DashingFlight::restart() {
    dashes_ = engine::random().range(-3, 0);
    // sinceDash_ runs on, so the next dash still comes at its usual time.
    dashLeft_ = 0;
}

void DashingFlight::beginDash(Vec2 position) {
    // Close to the sword, one dash in five skips the wide ones that remain.
    if (Config::GetEnemyABSPosX(position.x) < 0.15f && chance(0.2f)) dashes_ = wideDashes_;
    float aim = QVRMath::getAim(position, Config::GetMapSordPosV2HRand(engine::random().range(0.1f, 0.9f)));
    if (dashes_ < wideDashes_) {
        ++dashes_;
        aim += plusMinus_range_base0(wideSpread_, 0.3f);
    } else {
        aim += plusMinus_range_base0(0.2f, 0.2f);
    }
    // The old direction is kept for advance to turn from. Before the first dash it is zero, so
    // that dash swells up from a standstill.
    previousDirection_ = std::exchange(direction_, along(aim));
    dashLeft_ = dashSeconds_;
    sinceDash_ = 0;
}

// A dash slows evenly to a halt, and turns from the one before within a tenth of a second.
Vec2 DashingFlight::advance(const FlightStep& step) {
    dashLeft_ -= kFixedStep;
    sinceDash_ += kFixedStep;
    if (sinceDash_ >= interval_) beginDash(step.position);

    // dashLeft_ runs on below 0 between dashes, and without the floor the enemy would fly
    // backward.
    const float thrust = strength_ * std::max(dashLeft_ / dashSeconds_, 0.0f);
    const float distance =
        thrust * step.midStop * kFixedStep * (0.85f * step.eagerness + 0.15f) * (0.5f * step.speed + 15);
    // An interval of 1.3 gives a turn of 0.087 seconds.
    const float turned = engine::clamp01(sinceDash_ / (0.1f - 0.01f * interval_));
    return step.position + engine::lerp(previousDirection_, direction_, turned) * distance;
}
