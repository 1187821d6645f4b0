#include "battle/enemies/enemy_pool.h"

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
EnemyMana_CommonType::Enemies& EnemyMana_CommonType::GetEnemyOneList_LifeOn() {
    return tempEnemyOneList;
}
