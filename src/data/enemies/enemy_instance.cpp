/*
 * Works out the derived values of one enemy from its record, its level's speed and its random
 * strength and pace. The speed and movement setters store what they derive, while the pace and
 * scale methods compute afresh on each call.
 */
#include "data/enemies/enemy_instance.h"

#include "data/enemies/enemy_record.h"
#include "data/rules/battle_rules.h"
#include "engine/core/strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr int kLastGroundPattern = 50;
constexpr float kHaltingPace = 0.65f;

} // namespace

void EnemyData_OnPlayerData::Init() {
    getBattleRewardOne = nullptr;
    getBattleCoin = 0;
}

void EnemyData_OnPlayerData::set_lv_speed_x(float speed) {
    ilv_speed_x = speed;
    lv_jmpspe_x = baseData->JMP() * speed;
    // A jump factor of 1.6 gives 1 - 0.6 / 3 = 0.8; from 4 upwards the result is held at 0.
    lv_jmpspe_x_m = std::max(lv_jmpspe_x < 1 ? 2 - lv_jmpspe_x / 2 : 1 - (lv_jmpspe_x - 1) / 3, 0.0f);
}

void EnemyData_OnPlayerData::setMoveType(int mt) {
    // A code of 512345 splits into pattern 51 and the digits 2, 3, 4 and 5. As 51 is above 50,
    // that enemy flies.
    MoveType1 = mt / 10000 % 100;
    MoveType2 = mt / 1000 % 10;
    MoveType3 = mt / 100 % 10;
    MoveType4 = mt / 10 % 10;
    MoveType5 = mt % 10;
    Ground_Air = MoveType1 > kLastGroundPattern ? 1 : 0;
}

// A pace of 0.6 with `mainasuX` at 0.5 becomes 0.5 + 0.3 = 0.8, while a pace of 1.2 stays 1.2.
float EnemyData_OnPlayerData::GetRandomPowerMove2(float x, float mainasuX) const {
    const float pace = GetRandomPowerMove(x);
    return pace < 1 ? 1 - mainasuX + pace * mainasuX : pace;
}

bool EnemyData_OnPlayerData::IsMoveMidStop() const {
    return randomPowerMove < kHaltingPace;
}

float EnemyData_OnPlayerData::GetSrScaleAndRand() const {
    return randomPower * srScale * baseData->SCALE * GameConst_Battle::AllEnemyScale;
}

std::string EnemyData_OnPlayerData::LogData1() const {
    return fmt::format("{},MT:{} {} {} {} {},位置:{},出現位置:{},スケール:{}(sr:{})", baseData->parame.Name,
                       MoveType1, MoveType2, MoveType3, MoveType4, MoveType5, left_right < 0 ? "左" : "右",
                       addTobidasiPos, engine::toText(srScale),
                       engine::toText(srScale * baseData->SCALE * GameConst_Battle::AllEnemyScale));
}
