/*
 * Builds a group's nodes as a chain and keeps the group's own record in the save. The nodes come
 * from the run, and each hangs below the one before it, the first below `baseMap`. Branches leave
 * from the last node alone, so successors are counted there, while the parent group is found
 * through the first.
 */
#include "map/route/group.h"

#include "map/route/definitions.h"
#include "map/route/run.h"
#include "shell/util/log.h"

#include <algorithm>

void MRS_GroupOne_OPD::Init(MapRootSystemMana_Tool& run, const MRS_Group_DatabaseOne& data,
                            MapInfoOne_OPD* baseMap, WorldTypeMapIcoObjList* world, TENum::MapBonusType type,
                            std::span<const SavedNode> saved) {
    // These are set before the nodes, whose Init reads the group's type, world and definition to
    // work out a level.
    groupData = &data;
    mapBonusType = type;
    worldType = world;
    warpbonus_zahyouMapInfoUID = 0;

    // A saved group keeps its length even if the tables have changed since, or every later id would shift.
    const auto& stages = data.mapDataBaseList;
    // Taken before the nodes are made, as ids are indexes into the run's list.
    const int firstId = static_cast<int>(run.GetMapAllList().size());
    mapList.resize(saved.empty() ? stages.size() : saved.size());
    for (MapInfoOne_OPD*& node : mapList)
        node = &run.New_MapInfoOne_OPD();

    for (std::size_t i = 0; i < mapList.size(); ++i) {
        const int index = static_cast<int>(i);
        // With three saved nodes and two stages left in the table, the third node reuses the
        // second stage.
        mapList[i]->Init(*this, *stages[std::min(i, stages.size() - 1)], i == 0 ? baseMap : mapList[i - 1],
                         firstId + index, index, saved.empty() ? nullptr : &saved[i]);
        if (world) world->mapInfoList.push_back(mapList[i]);
    }
    // Saved after the nodes, because ParentGroup needs the first node's `parentMap`.
    if (saved.empty()) ChangeSaveData();
}

void MRS_GroupOne_OPD::Delete() {
    groupData = nullptr;
    worldType = nullptr;
    mapList.clear();
}

void MRS_GroupOne_OPD::Set_WorldType(WorldTypeMapIcoObjList* v, bool isSave) {
    // The new value is stored either way; only a real change is written.
    if (std::exchange(worldType, v) != v && isSave) ChangeSaveData();
}

void MRS_GroupOne_OPD::Set_Warpbonus_ZahyouMapInfoUID(int v, bool isSave) {
    if (std::exchange(warpbonus_zahyouMapInfoUID, v) != v && isSave) ChangeSaveData();
}

MRS_GroupOne_OPD* MRS_GroupOne_OPD::ParentGroup() const {
    return firstMap()->parentMap ? firstMap()->parentMap->groupOPD : nullptr;
}

int MRS_GroupOne_OPD::GetNextGroupTimes() const {
    return static_cast<int>(lastMap()->nextMap.size());
}

int MRS_GroupOne_OPD::GetNextTownTimes() const {
    return static_cast<int>(std::ranges::count_if(lastMap()->nextMap, &MapInfoOne_OPD::isTown));
}

std::string MRS_GroupOne_OPD::ToString() const {
    return QVRLog::strList(mapList);
}

void MRS_GroupOne_OPD::ChangeSaveData() const {
    const MRS_GroupOne_OPD* parent = ParentGroup();
    DataVI38W_MapInfo::Set_MapGroup({.groupNum = groupNum,
                                     .definitionId = groupData->ID,
                                     .parentGroupNum = parent ? parent->groupNum : SavedGroup::kNone,
                                     .mapBonusType = static_cast<int>(mapBonusType),
                                     .warpTarget = warpbonus_zahyouMapInfoUID,
                                     .worldID = worldType ? worldType->worldID : SavedGroup::kNone});
}
