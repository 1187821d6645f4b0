// An enemy group: the field and the enemies of one kind of battle, which it names or draws from a roster.
#pragma once

#include "data/enemies/enemy_record.h"
#include "data/enemies/type_counts.h"
#include "engine/core/ordered_map.h"

#include <vector>

class EnemyRoster;
class MapInfoOne_OPD;

// The kinds of enemy that were chosen for a battle, and how many of each before the level adds to them.
struct PopEnemyType {
    using Kinds = engine::OrderedSet<const EnemyData_DatabaseOne*>;

    // Adds every kind to the set.
    Kinds& GetEnemyTypeList(Kinds& tList) const;

    std::vector<int> normalEnemyBaseAddTimesA;
    int waveBossSumBaseAddTimes = 0;
    std::vector<int> lastBossBassAddTimesA;
    std::vector<EnemyBattleData_DatabaseOne> enemyOneA;
    std::vector<EnemyBattleData_DatabaseOne> waveBossOneA;
    std::vector<EnemyBattleData_DatabaseOne> lastBossOneA;
};

// The columns of the group's row are its own fields.
class BattleData_DatabaseOne : public DO_Excel_MapEnemyGroup::Param {
public:
    explicit BattleData_DatabaseOne(const Param& row) : Param(row) {}

    // Chooses the make-up for a node, drawing from the caller's seeded section.
    const PopEnemyType& Init_SelectPopBattleEnemyType(const MapInfoOne_OPD& info);
    // The counts that it asks for, cut down to what the roster holds.
    RosterRanges InitERAddRangeTimesList(const EnemyRoster& roster) const;

    // Of the battle that was composed from this group last.
    PopEnemyType popEnemyType;

private:
    void chooseRandomEnemies(const EnemyRoster& roster, int baseLV);
    void chooseFixedEnemies();
    void chooseFixedBosses();
    void chooseWaveBosses(const EnemyRoster* roster, const MapInfoOne_OPD& info);
};
