// A battle on a node of the route map: it paces the spawner, raises the waves and the boss phase, speeds the
// enemies up over time, and decides, once, between the clear and the game over.
#pragma once

#include "battle/modes/battle_mode.h"
#include "battle/modes/reward_keeper.h"
#include "battle/modes/spawn_pacing.h"
#include "engine/core/math.h"

class BattleAnimeMana_NormalType;
class BattleData_OnPlayerData;
class EnemyMana_NormalType;

class MainBattleMana_NormalType : public DefenceMode {
public:
    static inline MainBattleMana_NormalType* inst = nullptr;

    MainBattleMana_NormalType() { inst = this; }
    ~MainBattleMana_NormalType() override { inst = nullptr; }

    // Makes the spawner's queues and sets everything up for this battle.
    void BattleManaInit_ParentAnime(BattleData_OnPlayerData& battleData);
    void BattleAnimeManaStart() override;
    void UPD();
    void DeadEnemy_CommonChild(EnemyOneMana& enemy) override;

    // Begins the last bosses' phase.
    void bossStart();
    void BattleClearON();
    // The result window has closed: ends the battle.
    void ClearWindowClose();
    void BattleGameOverON();

    BattleData_OnPlayerData* GetCurrentBattleOnPlayerData() const { return currentBattleData; }
    int enemiesLeft() const { return clearEnemyDeadTimes - enemyDeadTimes; }
    int wavesStarted() const { return currentWave; }

    void Debug_Clear() override { BattleClearON(); }
    // Wins and skips the result; loses; hurts every enemy; starts the battle again.
    void Debug_DirectMapSelect();
    void Debug_HP0_Child();
    static void Debug_EneAllAttack();
    void Debug_Reset();

    MainBattleMana_NormalType_Item itemClass;
    // Seconds fought, pauses aside.
    float StagePlayTime = 0;
    // The wave bosses that the spawner may still release in this wave; it counts them down.
    int waveMobEnemyTimes = 0;
    // Since the program started.
    int battlesWon = 0;
    int battlesLost = 0;

    EnemyMana_NormalType* _EnemyMana = nullptr;
    BattleAnimeMana_NormalType* battleAnimeMana = nullptr;

private:
    void onSwordHurt() override;
    void onSwordBroken() override { BattleGameOverON(); }

    void readyWaves();
    void collectCoins(int coins, engine::Vec2 place);
    void observeKills();
    bool isWaveOverdue() const;
    void NextWave();
    void aimAtNextWave();
    void spawn(float dt);
    void speedEnemiesUp(float dt);

    BattleData_OnPlayerData* currentBattleData = nullptr;
    SpawnPacing pacing_;
    // The kills that end this phase of the battle.
    int clearEnemyDeadTimes = 0;
    // The next wave comes when this many enemies are left; -1 when there is none.
    int nextWaveEnemyTimes = -1;
    int currentWave = 0;
    int observerEnemyDeadTempLeft = -1; // the count last shown

    // These three run on from one battle into the next.
    float observerEnemyDeadTimer = 0;
    float enemyAddPauseTimer = 0;
    float enemySpeedX_Time = 0;
};
