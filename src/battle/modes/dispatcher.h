// Through this the battle's actors report to whichever mode is running, and learn how the battle stands.
// The mode and the progress keep their values after a battle, until the next one is set up.
#pragma once

#include "engine/scene/component.h"

class DefenceMode;
class EnemyData_OnPlayerData;
class EnemyOneMana;
class MapSordObj;

class MainBattleMana_CommonType : public engine::Component {
public:
    enum class ActiveBattleType { None, Normal, PvP, Slime };
    // None is ordinary fighting, and Boss the last phase of a normal stage.
    enum class GameCurrentMode { None, GameOver, Clear, Boss };

    static inline MainBattleMana_CommonType* inst = nullptr;
    static inline ActiveBattleType activeBattleType = ActiveBattleType::None;
    static inline GameCurrentMode gameCurrentMode = GameCurrentMode::None;

    MainBattleMana_CommonType() { inst = this; }
    ~MainBattleMana_CommonType() override { inst = nullptr; }

    // The first step of every mode's set-up.
    void BattleManaInit_Common(ActiveBattleType type);

    // An enemy's attack reached the guarded sword.
    static void DamageMapSord(double damege, const EnemyData_OnPlayerData* e = nullptr);
    static void DeadEnemy(EnemyOneMana& ene);

    static bool IsGameOverNow() { return gameCurrentMode == GameCurrentMode::GameOver; }
    static bool IsClearNow() { return gameCurrentMode == GameCurrentMode::Clear; }
    static bool IsBossNow() { return gameCurrentMode == GameCurrentMode::Boss; }
    // Won or lost.
    static bool isDecided() { return IsGameOverNow() || IsClearNow(); }
    static void OnGameOverNow() { gameCurrentMode = GameCurrentMode::GameOver; }
    static void OnClearNow() { gameCurrentMode = GameCurrentMode::Clear; }
    static void OnBossNow() { gameCurrentMode = GameCurrentMode::Boss; }

    // The guarded sword's share of its hit points, and whether it has none. In a mode where it cannot be hurt
    // they log an error and give -1 and false.
    static float GetCurrentBattleHP_s();
    static bool IsHP0();

    // This battle's totals: what the guarded sword took, and what the hero dealt (ataeta) by sword and skill.
    double DamageHP = 0;
    double AtaetaNormalDamage = 0;
    double AtaetaSkillDamage = 0;

    MapSordObj* mapSordObj = nullptr;

private:
    static DefenceMode* defence();
};
