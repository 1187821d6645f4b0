/*
 * Hands out the run's groups and nodes from two pools and lists them in order of creation, so that
 * a number doubles as an index. Totals are summed on demand and dropped when a node is added or
 * the run is cleared.
 */
#include "map/route/run.h"

#include <fmt/format.h>

MRS_GroupOne_OPD& MapRootSystemMana_Tool::New_MRS_GroupOne_OPD(const MRS_Group_DatabaseOne& groupData,
                                                               MapInfoOne_OPD* baseMap,
                                                               WorldTypeMapIcoObjList* worldType,
                                                               TENum::MapBonusType mapBonusType,
                                                               std::span<const SavedNode> saved) {
    MRS_GroupOne_OPD& group = poolMRS_GroupOne_OPD.getOrMake();
    // Must be the index the group is about to get, as saved parent numbers are looked up by index.
    // The group joins the list only after Init.
    group.groupNum = static_cast<int>(mapGroupAllList.size());
    group.Init(*this, groupData, baseMap, worldType, mapBonusType, saved);
    mapGroupAllList.push_back(&group);
    return group;
}

MapInfoOne_OPD& MapRootSystemMana_Tool::New_MapInfoOne_OPD() {
    forgetTotals();
    return *mapAllList.emplace_back(&poolMapInfoOne_OPD.getOrMake());
}

void MapRootSystemMana_Tool::clear() {
    // The objects are reset while the lists still reach them; only then do the pools take them
    // back.
    for (MapInfoOne_OPD* node : mapAllList)
        node->Delete();
    for (MRS_GroupOne_OPD* group : mapGroupAllList)
        group->Delete();
    mapAllList.clear();
    mapGroupAllList.clear();
    poolMapInfoOne_OPD.AllReset();
    poolMRS_GroupOne_OPD.AllReset();
    forgetTotals();
}

const MapSelectPlayDataMana& MapRootSystemMana_Tool::totals() {
    if (totals_) return *totals_;
    MapSelectPlayDataMana& totals = totals_.emplace();
    for (const MapInfoOne_OPD* node : mapAllList) {
        // A node played 3 times and cleared twice adds 3, 2 and 1. One that was cleared but never
        // played adds nothing.
        if (node->playTimes() == 0) continue;
        totals.allPlayTimes += node->playTimes();
        totals.allClearTimes += node->clearTimes();
        ++totals.oneStageTimes;
    }
    return totals;
}

std::string MapRootSystemMana_Tool::GetClearMapKiseki() const {
    std::string trail;
    for (const MapInfoOne_OPD* node : mapAllList)
        if (node->clearTimes() > 0)
            trail += fmt::format("{}:{},", node->GetMapBaseLV(true), node->GetOneMapIntID());
    return trail;
}
