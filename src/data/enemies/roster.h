// The enemies that a random group draws from, by roster level, and the ways in which it draws.
// Picks run inside a node's seeded section, so the number and order of their draws must never change.
#pragma once

#include "data/enemies/type_counts.h"
#include "engine/core/ordered_map.h"

#include <vector>

class EnemyData_DatabaseOne;

using EnemyList = std::vector<const EnemyData_DatabaseOne*>;

class EnemyRoster {
public:
    // Enters the enemy at each level that its row lists.
    void add(const EnemyData_DatabaseOne& enemy);

    // Cuts the counts that a group asks for down to what there is.
    void ERGARangeTimesCheck(RosterRanges& ranges) const;

    // The kinds for a stage of this base level. A slot that nothing can fill is left out.
    EnemyList GetNormalEnemyTypeList_FromER(int baseLV, const RosterRanges& ranges) const;
    EnemyList GetWaveBossTypeList_FromER(int baseLV, int WaveBossTimes, int WaveTimes) const;
    EnemyList GetLastBossTypeList_FromER(int baseLV, const RosterRanges& ranges) const;

    // An enemy that its row marks as unused, or null.
    const EnemyData_DatabaseOne* GetER_Debug_USE0() const;

private:
    struct Level {
        EnemyList all;
        EnemyList ground;
        EnemyList air;
        // One of each list always comes. They are in none of the lists above.
        engine::OrderedMap<int, EnemyList> forced;

        void add(const EnemyData_DatabaseOne& enemy);
        bool holds(const GRound_Air_RangeTimes& range) const;
        EnemyList pickForced(int baseLV, std::size_t most = SIZE_MAX) const;
        void pickUnique(int baseLV, int count, EnemyList& picked) const;
    };

    // Stands in for a boss that the roster lacks.
    const EnemyData_DatabaseOne* GetWaveBossOrLastBossFromERLV123(int baseLV) const;
    void fillWithStandIns(int baseLV, int count, EnemyList& bosses) const;

    std::array<Level, RosterLevel::kCount> levels_;
};
