// Brings a normal battle's enemies in from their queues, and steps them. Apart from the first group, the
// battle's manager says when.
#pragma once

#include "battle/enemies/spawning/spawn_queues.h"
#include "engine/scene/component.h"

class EnemyMana_CommonType;
class EnemyOneMana;
class MainBattleMana_NormalType;

class EnemyMana_NormalType : public engine::Component {
public:
    static inline EnemyMana_NormalType* inst = nullptr;

    EnemyMana_NormalType() { inst = this; }
    ~EnemyMana_NormalType() override { inst = nullptr; }

    // Clears the field and places those who are there from the start. The queues must have been filled.
    void BattleInit(const BattleData_OnPlayerData& battleData);
    void UPD();
    void FUPD();

    // Brings the next enemy in, if there is one and it may come.
    void AddEne_OutMap();
    // Asked when the normal enemies and the wave bosses are dead. With last bosses to come it starts their
    // phase and answers false.
    bool IsNormalEnemyAllDead();
    // Slows the enemies to a tenth for so many seconds.
    void StopUPD(float seconds) { stopUPDTimer = seconds; }

    EnemyMana_CommonType* _EnemyMana_CommonType = nullptr;
    MainBattleMana_NormalType* _MainBattleMana = nullptr;
    EnemyMana_NormalType_AddMana _EnemyMana_AddMana;

private:
    using Queue = EnemyMana_NormalType_AddMana::Queue;

    void AddEne_FirstInit(int initEnemyTimes, int firstGroup);
    // Puts the next enemy in play, not yet placed; or null.
    EnemyOneMana* AddEne();
    Queue::iterator nextNormalEnemy();
    EnemyOneMana* spawnFrom(Queue& queue, Queue::iterator entry);

    // The first group: how many are to come, when the next does, and the pace.
    int firstEnemyTimes = 0;
    float firstEnemyTimesTimer = 0;
    float enemyAddTime_xs = 1;

    float stopUPDTimer = 0;
    int slowSteps_ = 0;
    float slowTime_ = 0;
};
