/*
 * Routes sword damage, kills and hit point queries to the mode named by activeBattleType, and
 * resets the outcome and totals that the modes share. defence() picks the mode, and its callers
 * accept null.
 */
#include "battle/modes/dispatcher.h"

#include "battle/modes/normal_battle.h"
#include "battle/modes/slime_arena.h"
#include "shell/util/log.h"

void MainBattleMana_CommonType::BattleManaInit_Common(ActiveBattleType type) {
    activeBattleType = type;
    // Ends the last battle's outcome; while GameOver or Clear stood here, isDecided() would turn
    // hits away.
    gameCurrentMode = GameCurrentMode::None;
    DamageHP = AtaetaNormalDamage = AtaetaSkillDamage = 0;
}

DefenceMode* MainBattleMana_CommonType::defence() {
    if (activeBattleType == ActiveBattleType::Normal) return MainBattleMana_NormalType::inst;
    if (activeBattleType == ActiveBattleType::Slime) return MainBattleMana_SlimeTougizyouType::inst;
    QVRLog::LogError("未設定");
    return nullptr;
}

void MainBattleMana_CommonType::DamageMapSord(double damege, const EnemyData_OnPlayerData*) {
    if (DefenceMode* mode = defence()) mode->DamageMapSord_CommonChild(damege);
}

void MainBattleMana_CommonType::DeadEnemy(EnemyOneMana& ene) {
    // Tested before defence(), which would log an error for the arena.
    if (activeBattleType == ActiveBattleType::PvP) return QVRLog::Log("必要なし");
    if (DefenceMode* mode = defence()) mode->DeadEnemy_CommonChild(ene);
}

float MainBattleMana_CommonType::GetCurrentBattleHP_s() {
    const DefenceMode* mode = defence();
    return mode ? mode->GetCurrentBattleHP_s_CommonChild() : -1;
}

bool MainBattleMana_CommonType::IsHP0() {
    const DefenceMode* mode = defence();
    return mode && mode->IsHP0_CommonChild();
}
