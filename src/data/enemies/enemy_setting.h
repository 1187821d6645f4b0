// Turns a composed battle into its enemies, one instance for each copy, scaled to the node's levels.
// It draws from the ordinary sequence, so the copies differ from one play to the next.
#pragma once

#include "data/enemies/enemy_instance.h"
#include "shell/loop/pools.h"

#include <vector>

class BattleData_OnPlayerData;

// The pool of instances. A battle's start takes back those of the battle before.
class EnemyDataMana_Tool {
public:
    EnemyData_OnPlayerData& GetPoolEnemyDataOnPrayer() { return poolEnemyDataOnPlaer.getOrMake(); }
    void AllResetEnemyDataOnPrayer() { poolEnemyDataOnPlaer.AllReset(); }

private:
    PoolClassMana<EnemyData_OnPlayerData> poolEnemyDataOnPlaer;
};

class EnemyDataMana_EnemySetting {
public:
    using Enemies = std::vector<EnemyData_OnPlayerData*>;

    explicit EnemyDataMana_EnemySetting(EnemyDataMana_Tool& pool) : tool(pool) {}

    // Appends the normal enemies, or the wave bosses, and shuffles the list. `enemyTimesList` holds the
    // copies of each entry.
    Enemies& GetEnemyDatas_OnPlayerData(const BattleData_OnPlayerData& battleDataOnPlyer,
                                        Enemies& battleAddEneList, const std::vector<int>& enemyTimesList,
                                        bool isWaveBoss);
    // Appends the last bosses, in order.
    Enemies& GetLastBossDatas_OnPlayerData(const BattleData_OnPlayerData& battleDataOnPlyer,
                                           Enemies& battleAddEneList, const std::vector<int>& enemyTimesList);

    // Moves a spawn cell to the row and the column that an enemy's ER_H asks for.
    static int SetER_H(int cell, int ER_H);

private:
    struct MakeAllOneEnemyClass;

    void MakeAllOneEnemy(MakeAllOneEnemyClass kind, Enemies& list);

    EnemyDataMana_Tool& tool;
};
