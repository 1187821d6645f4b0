// A short chain of nodes built from one group definition. The route map grows a group at a time.
#pragma once

#include "map/route/group_type.h"
#include "map/route/saved_map.h"

#include <span>
#include <string>
#include <vector>

class MapInfoOne_OPD;
class MapRootSystemMana_Tool;
class MRS_Group_DatabaseOne;
class WorldTypeMapIcoObjList;

class MRS_GroupOne_OPD {
public:
    // Makes the nodes below `baseMap` and enters them in the run and the world. They come from `saved`, or
    // when that is empty they are new and are saved.
    void Init(MapRootSystemMana_Tool& run, const MRS_Group_DatabaseOne& data, MapInfoOne_OPD* baseMap,
              WorldTypeMapIcoObjList* world, TENum::MapBonusType type, std::span<const SavedNode> saved);
    void Delete();

    void Set_WorldType(WorldTypeMapIcoObjList* v, bool isSave);
    void Set_Warpbonus_ZahyouMapInfoUID(int v, bool isSave);

    MapInfoOne_OPD* firstMap() const { return mapList.front(); }
    MapInfoOne_OPD* lastMap() const { return mapList.back(); }
    // Null for the first group of a run.
    MRS_GroupOne_OPD* ParentGroup() const;

    // Whether the map has grown after this group; and how many branches it has: all, battles, towns.
    bool IsNextGroup() const { return GetNextGroupTimes() > 0; }
    int GetNextGroupTimes() const;
    int GetNextGroupTimes_ZyogaiTown() const { return GetNextGroupTimes() - GetNextTownTimes(); }
    int GetNextTownTimes() const;

    std::string ToString() const;

    const MRS_Group_DatabaseOne* groupData = nullptr;
    // Its index among the groups of the run.
    int groupNum = 0;
    TENum::MapBonusType mapBonusType = TENum::MapBonusType::Normal;
    // A warp's target: into a bonus world, the id of the group to build; back, the id of the node to return
    // to.
    int warpbonus_zahyouMapInfoUID = 0;
    // Null once its bonus world has been discarded.
    WorldTypeMapIcoObjList* worldType = nullptr;
    std::vector<MapInfoOne_OPD*> mapList;

private:
    void ChangeSaveData() const;
};
