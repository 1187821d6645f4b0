/*
 * Gives the enemy side of a battle bodies that take calls and change nothing: damage returns
 * false, start and step calls do nothing, and queries answer with fixed values or with lists as
 * they stand. buildBattleEnemies still adds four components to the field, so its caller gets real
 * objects to hold and call.
 */
#include "battle/enemies/enemies_layout.h"
#include "battle/enemies/enemy_pool.h"
#include "battle/enemies/shots/attack_scheduler.h"
#include "battle/enemies/spawning/normal_spawner.h"
#include "battle/enemies/spawning/slime_spawner.h"

bool EnemyOneMana::Damage(double, bool) {
    return false;
}
void EnemyOneMana::SetAtkKnockBack(float, float, float) {}
void EnemyOneMana::SetZure() {}
std::span<const XYR> EnemyOneMana::GetXYRA() const {
    return {};
}
const EnemyMana_CommonType::Enemies& EnemyMana_CommonType::GetEnemyLifeList() {
    return enemyLifeList;
}
// The list is neither filled nor cleared on the way out.
EnemyMana_CommonType::Enemies& EnemyMana_CommonType::GetEnemyOneList_LifeOn() {
    return tempEnemyOneList;
}

BattleEnemies buildBattleEnemies(engine::Node& field, EnemyDamageEffectMana&) {
    // Braces evaluate from left to right, so the common pool is added first and the attack manager
    // last.
    return {field.add<EnemyMana_CommonType>(), field.add<EnemyMana_NormalType>(),
            field.add<EnemyMana_SlimeTougizyouType>(), field.add<EnemyAttackMana>()};
}
void EnemyOneMana::UpSpeed(float) {}
void EnemyOneMana::Dead_Force() {}
void EnemyMana_CommonType::BattleInit(const Kinds&) {}
void EnemyMana_CommonType::AllForceActiveOFF() {}
void EnemyMana_NormalType_AddMana::MakeAllPlayEnemyDataAndItemSet_WhenBattleStart(
    const BattleData_OnPlayerData&) {}
void EnemyMana_NormalType::BattleInit(const BattleData_OnPlayerData&) {}
void EnemyMana_NormalType::UPD() {}
void EnemyMana_NormalType::FUPD() {}
void EnemyMana_NormalType::AddEne_OutMap() {}
// True from the start, so a wait for the last enemy ends at once.
bool EnemyMana_NormalType::IsNormalEnemyAllDead() {
    return true;
}
void EnemyMana_SlimeTougizyouType::BattleInit() {}
void EnemyMana_SlimeTougizyouType::UPD() {}
void EnemyMana_SlimeTougizyouType::FUPD() {}
void EnemyAttackMana::BattleInit(const BattleData_OnPlayerData&) {}
void EnemyAttackMana::BattleInit() {}
void EnemyAttackMana::UPD() {}
void EnemyAttackMana::BattleClearON() {}
void EnemyAttackMana::BattleGameOverON() {}
void EnemyAttackMana::BattleSceneEnd() {}
