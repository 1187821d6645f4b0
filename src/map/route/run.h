// All nodes and groups of the current run, by id, and what they add up to.
// They are pooled: a wiped run's objects keep their addresses and are handed out again.
#pragma once

#include "map/route/group.h"
#include "map/route/node.h"
#include "map/route/world.h"
#include "shell/loop/pools.h"

#include <optional>

// The battles of a run.
struct MapSelectPlayDataMana {
    int allPlayTimes = 0;
    int oneStageTimes = 0; // nodes that were played at all
    int allClearTimes = 0; // on those nodes, so a warp's clear does not count
};

class MapRootSystemMana_Tool {
public:
    // A new group below `baseMap`, or with the records of its nodes a saved one.
    MRS_GroupOne_OPD& New_MRS_GroupOne_OPD(const MRS_Group_DatabaseOne& groupData, MapInfoOne_OPD* baseMap,
                                           WorldTypeMapIcoObjList* worldType,
                                           TENum::MapBonusType mapBonusType,
                                           std::span<const SavedNode> saved = {});
    // A blank node, whose id is the number of those before it.
    MapInfoOne_OPD& New_MapInfoOne_OPD();
    // Takes every node and group back.
    void clear();

    const std::vector<MapInfoOne_OPD*>& GetMapAllList() const { return mapAllList; }
    const std::vector<MRS_GroupOne_OPD*>& GetMapGroupAllList() const { return mapGroupAllList; }

    // Counted when first asked for, since every icon's level depends on them, and kept until forgotten.
    const MapSelectPlayDataMana& totals();
    void forgetTotals() { totals_.reset(); }
    // "level:stage," for each cleared node.
    std::string GetClearMapKiseki() const;

    RouteProgress progress;

private:
    PoolClassMana<MapInfoOne_OPD> poolMapInfoOne_OPD;
    PoolClassMana<MRS_GroupOne_OPD> poolMRS_GroupOne_OPD;
    std::vector<MapInfoOne_OPD*> mapAllList;
    std::vector<MRS_GroupOne_OPD*> mapGroupAllList;
    std::optional<MapSelectPlayDataMana> totals_;
};
