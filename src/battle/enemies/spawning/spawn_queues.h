// The enemies that a normal battle has still to bring in, in three queues, with the battle's rewards and
// coins shared out among them.
#pragma once

#include "engine/core/ordered_map.h"

#include <span>
#include <vector>

class BattleData_OnPlayerData;
class EnemyData_DatabaseOne;
class EnemyData_OnPlayerData;
class GetBattleReward;
struct EnemyBattleData_DatabaseOne;

class EnemyMana_NormalType_AddMana {
public:
    using Queue = std::vector<EnemyData_OnPlayerData*>;

    static inline EnemyMana_NormalType_AddMana* inst = nullptr;

    EnemyMana_NormalType_AddMana() { inst = this; }
    ~EnemyMana_NormalType_AddMana() { inst = nullptr; }

    // Fills the queues for a battle. The records of the battle before are no longer valid.
    void MakeAllPlayEnemyDataAndItemSet_WhenBattleStart(const BattleData_OnPlayerData& battleData);
    // Gives each reward that was won to one enemy, of the rank that it asks for or else a lower one.
    void SettingR(std::span<GetBattleReward* const> rewards);
    // Shares out the coins, the most to the bosses.
    void SettingBattleCoin(int coin);

    // Still queued.
    int GetLeftNormalEnemyTimes() const { return static_cast<int>(battleAddEnemyList.size()); }
    int GetLeftWaveEnemyTimes() const { return static_cast<int>(battleAddWaveEnemyList.size()); }
    int GetLeftBossEnemyTimes() const { return static_cast<int>(battleAddBossEnemyList.size()); }
    int GetLeftNormalEnemyAndWaveBossTimes() const {
        return GetLeftNormalEnemyTimes() + GetLeftWaveEnemyTimes();
    }
    // Queued at the start: all, the wave bosses, and those of one kind.
    int GetAddAllEnemyTimes() const { return battleAddSumTimes; }
    int GetAddWaveBossTimes() const { return battleAddWaveBossTimes; }
    int GetAdd_EnemyTypeTimes(const EnemyData_DatabaseOne* kind) const {
        return enemyTypeMaxTimes.valueOr(kind, 0);
    }

    // Normal enemies, wave bosses and last bosses, each in the order of their coming.
    Queue battleAddEnemyList;
    Queue battleAddWaveEnemyList;
    Queue battleAddBossEnemyList;
    int battleAddSumTimes = 0;
    int battleAddWaveBossTimes = 0;
    engine::OrderedSet<const EnemyData_DatabaseOne*> enemyTypeList;

private:
    void SetAddEneTypeMaxTimes(std::span<const EnemyBattleData_DatabaseOne> enemyOneA,
                               std::span<const int> enemyTimesList);
    EnemyData_OnPlayerData* findCarrier(int rank) const;

    engine::OrderedMap<const EnemyData_DatabaseOne*, int> enemyTypeMaxTimes;
};
