// How a battle's enemies are shared out among their kinds. Every kind keeps at least one copy.
// These run inside a node's seeded section, so the number and order of their draws must never change.
#pragma once

#include "data/enemies/enemy_record.h"
#include "data/tables/enemy_group_table.h"

#include <span>
#include <vector>

using EnemyEntries = std::span<const EnemyBattleData_DatabaseOne>;

// The counts before the level adds to them.
namespace BattleDataMana_Tool {

// By weight, with the spares going to the heaviest first. Takes no draw.
std::vector<int> MakeAddEnemyTimesA(std::span<const NEne> NEneA, int EneTimes);
// Evenly, with the spares going to kinds at random. A forced kind comes on top, with the whole count.
std::vector<int> MakeAddEnemyTimesA_ER(int EneTimes, EnemyEntries enemyOneA);

} // namespace BattleDataMana_Tool

namespace BattleDataMana_Tool_EneTimes {

// The base counts with `change` more copies, or fewer.
std::vector<int> GetEnemyTimesList_NormalEnemy(std::vector<int> timesA, int change, EnemyEntries enemyOneA);
// For each wave, the number of enemies left at which it comes.
std::vector<int> SettingWaveTiming(int waveBossAddSumTimes, int enemyMaxTimes,
                                   std::span<const float> WaveWariai);
// One of each kind, and the rest of the total at random.
std::vector<int> GetEnemyTimesList_WaveBoss(int waveBossAddSumTimes, int enemyTypeTimes);
// The same for a total drawn from the range, with the frailest boss never rarer than the toughest.
std::vector<int> SettingLastBossSumBaseAddTimes_ER(RandRangeInt range, EnemyEntries bossEnemyOneA);

} // namespace BattleDataMana_Tool_EneTimes
