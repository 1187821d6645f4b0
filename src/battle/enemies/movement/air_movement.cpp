/*
 * Flies one enemy toward the guarded sword. SetInitData draws its speed, acceleration and target,
 * and builds the flight that its pattern calls for. FUPD then measures the range, lets the flight
 * propose a position and pulls that back into the field. The flight holds the state of the
 * pattern, while the speed and its cap live here and are handed over at each step. Strikes and
 * knockback reach the flight through get_if, which skips the other kinds.
 */
#include "battle/enemies/movement/air_movement.h"

#include "battle/difficulty.h"
#include "battle/enemies/enemy.h"
#include "battle/field_geometry.h"
#include "data/enemies/enemy_instance.h"
#include "data/enemies/enemy_record.h"
#include "data/rules/battle_rules.h"
#include "engine/core/clock.h"
#include "shell/util/random.h"

#include <cmath>

using engine::Vec2;
using enum EnemyMove::MoveType;

namespace {

constexpr float kTopSpeed = 2.25f; // times the speed that it begins with
constexpr int kMostAccelerations = 8;

} // namespace

void EnemyMoveAir::SetInitData(EnemyOneMana& moved, const EnemyData_OnPlayerData& battleAndEnemyData,
                               EnemyOneMana_SrAnime& animation) {
    // The base goes first, since the lines below read data_, enemy and moveType1, which nothing
    // here sets.
    EnemyMove::SetInitData(moved, battleAndEnemyData, animation);
    speed =
        data_->baseData->SPEED * data_->lv_speed_x() * 0.3f * QVRRandom::plusMinus_range_base1(0.2f, 0.15f);
    // The cap is taken before the boost below, so that boost uses up some of the room for later
    // acceleration.
    speedMaxValue = kTopSpeed * speed;

    // A flier without acceleration must not inherit one from the last enemy that used this object.
    moveTypeKasokuPower = 1;
    if (data_->MoveType5 > 0) {
        // With the digit 5 the factor is 2.5, the first wait 5.5 to 9.5 seconds, and the starting
        // speed 1.15 times the drawn one.
        const auto acceleration = static_cast<float>(data_->MoveType5);
        moveTypeKasokuTimes = 0;
        moveTypeKasokuPower = 0.3f * acceleration + 1;
        moveTypeKasokuTimer = engine::random().range(6.0f, 10.0f) - 0.1f * acceleration;
        speed *= 0.1f * moveTypeKasokuPower + 0.9f;
    }

    enemy->targetV2 = Config::GetMapSordPosV2HRand(engine::random().range(0.45f, 0.7f) *
                                                   StatBattleDataMana::MoveTypeAirAdjustMaxH_LightLight);
    if (data_->IsMoveMidStop()) {
        // Drawn on a line of its own, because the order in which arguments are evaluated is not
        // fixed and the two draws could swap.
        const float place = engine::random().range(0.45f, 0.7f);
        SetMoveTargetTotyu(place, engine::random().range(0.1f, 0.25f));
    }
    chooseFlight();
    // This pattern's own halt replaces any other, once its flight has drawn its height.
    if (moveType1 == M98上下運動位置調整途中) haltAt(data_->MoveType4);
}

// emplace builds the flight afresh even when its kind stays the same, so a reused mover keeps no
// heading, count or timer.
void EnemyMoveAir::chooseFlight() {
    switch (moveType1) {
    case M58上下運動と位置調整:
    case M59上下運動と位置調整と低確率逆位置:
    case M84起伏:
    case M98上下運動位置調整途中: flight_.emplace<BobbingFlight>(*data_); break;
    case M70ランダム:
    case M72近距離ランダム:
    case M74ランダムに飛ぶ上方向: flight_.emplace<WanderingFlight>(*data_, TF->position()); break;
    case M80前方向広ダッシュ:
    case M81前方向ダッシュ: flight_.emplace<DashingFlight>(*data_); break;
    default: flight_.emplace<Hovering>();
    }
}

bool EnemyMoveAir::FUPD(bool atkPouse) {
    // A pause for an attack freezes the timers of the flight and of the acceleration along with
    // the position.
    if (atkPouse) return false;
    measureRange();
    accelerate();
    // The battle's factor goes into the step and not into the stored speed, where it would pile up
    // from step to step.
    const FlightStep step{.position = TF->position(),
                          .target = enemy->targetV2,
                          .speed = speed * StatBattleDataMana::EneAirSpeed_s(),
                          .eagerness = eagerness(),
                          .midStop = midStopFactor() *
                                     (moveType1 == M98上下運動位置調整途中 ? gentleApproach() : 1)};
    TF->setPosition(keptInField(std::visit([&](auto& flight) { return flight.advance(step); }, flight_)));
    return false;
}

// Far from the sword it hurries, and close to it it dawdles.
float EnemyMoveAir::eagerness() const {
    const float nearby = mapSordRange_x < 0.1f ? 0.8f : mapSordRange_x < 0.2f ? 0.9f : 1;
    const float pace = byRange({{0.9f, 1.25f}, {0.8f, 1.18f}, {0.74f, 1.14f}, {0.65f, 1.1f}}, nearby);
    return hasNotStruck() ? pace * data_->GetRandomPowerMove(byRange({{0.8f, 0.5f}, {0.6f, 0.3f}}, 0)) : pace;
}

void EnemyMoveAir::accelerate() {
    if (moveTypeKasokuPower <= 1 || moveTypeKasokuTimes >= kMostAccelerations) return;
    moveTypeKasokuTimer -= engine::kFixedStep;
    if (moveTypeKasokuTimer > 0) return;
    // From 1.15 times the drawn speed a factor of 2.5 would give 2.875, so the cap holds it at
    // 2.25. The factor then keeps 60 to 70 percent of its part above 1, here 1.9 to 2.05.
    speed = std::min(speed * moveTypeKasokuPower, speedMaxValue);
    moveTypeKasokuPower = engine::lerp(1, moveTypeKasokuPower, engine::random().range(0.6f, 0.7f));
    moveTypeKasokuTimer = engine::random().range(8.0f, 16.0f);
    ++moveTypeKasokuTimes;
}

// Past a soft limit it is drawn back; the hard limits above and below it never passes.
Vec2 EnemyMoveAir::keptInField(Vec2 position) const {
    const float softTop = 0.92f * Config::gameGamenU - enemy->enemySizeH;
    const float hardTop = 0.98f * Config::gameGamenU - enemy->enemySizeH;
    // These limits rely on a ground y below 0, so that 0.98 of it lies under 0.88 of it.
    constexpr float kSoftBottom = 0.88f * Config::gameGamenZimenY;
    constexpr float kHardBottom = 0.98f * Config::gameGamenZimenY;
    if (position.y > softTop) {
        // A tenth of the excess goes at each step: 20 above the soft top becomes 18.
        position.y = std::min(engine::lerp(position.y, softTop, 0.1f), hardTop);
    } else if (position.y < kSoftBottom) {
        position.y = std::max(engine::lerp(position.y, kSoftBottom, 0.1f), kHardBottom);
    }

    const float out = std::abs(position.x);
    // Sideways there is no hard limit. Each step takes off 1 and a hundredth of the rest, so 101
    // beyond the line becomes 99.
    if (out > Config::MyKyoukaiLine)
        position.x = std::copysign(engine::lerp(out - 1, Config::MyKyoukaiLine, 0.01f), position.x);
    return position;
}

void EnemyMoveAir::UpSpeed(float x) {
    speed = std::min(speed * (takeSpeedUp(x) + 1), speedMaxValue);
}

void EnemyMoveAir::HitMapSord(int vecMuki) {
    const float sideways = engine::random().range(120.0f, 200.0f);
    enemy->SetVecD(sideways * static_cast<float>(vecMuki), engine::random().range(150.0f, 230.0f), 0.5f);
    if (auto* wandering = std::get_if<WanderingFlight>(&flight_)) wandering->restart(TF->position());
    if (auto* dashing = std::get_if<DashingFlight>(&flight_)) dashing->restart();
    // The cap stays as it was, so later acceleration can win this loss back.
    if (isOneOfFirstStrikes()) speed *= 0.925f;
}

void EnemyMoveAir::NockBack() {
    if (auto* dashing = std::get_if<DashingFlight>(&flight_)) dashing->cutShort();
}

bool EnemyMoveAir::VecGensui(Vec2& velocity) const {
    return decay(velocity, {GameConst_Battle::NK_X減衰, GameConst_Battle::NK_Y減衰_Air});
}
