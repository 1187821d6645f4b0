// One world of the route map, normal or bonus: the nodes that are shown together, their rows and their icons.
#pragma once

#include "engine/core/ordered_map.h"
#include "map/start_type.h"

#include <span>
#include <string>
#include <vector>

class MapInfoOne_MapIcoButton;
class MapInfoOne_OPD;
class MapSelectIcoButtonOne;
class MRS_GroupOne_OPD;

// How far the player has come among some nodes. Each is null when there is none; a tie goes to the later
// node.
struct RouteProgress {
    static RouteProgress of(std::span<MapInfoOne_OPD* const> nodes);

    MapInfoOne_OPD* highestClear = nullptr;
    MapInfoOne_OPD* deepestClear = nullptr;
    MapInfoOne_OPD* deepestTown = nullptr;
};

class WorldTypeMapIcoObjList {
public:
    static constexpr int kNormalId = 0;
    static constexpr int kBonusId = 1;

    WorldTypeMapIcoObjList(int id, std::string name) : worldName(std::move(name)), worldID(id) {}

    // Lays the whole world out again, and redraws it if it is shown.
    void SetLastSetting();
    // Shows the world, centred on a node, or on none for -1.
    void OnField(MapSelectSceneStartType startType, bool maskAnime, int zahyouMapInfoUID);
    void OffField();
    // Empties the world. Its nodes keep their ids.
    void AllDeleteFromWorld();

    void ReInitInfoData() { progress = RouteProgress::of(mapInfoList); }
    // Marks the nodes that can be chosen: those after a cleared node, and the first unless `stage0` is 0.
    void SettingParentClearTimes(int stage0);
    // How many battle nodes stand in the row `offset` rows after a node's, or after a group's last node's.
    int GetBattleMapSideTimes(const MapInfoOne_OPD& info, int offset) const;
    static int GetBattleMapSideTimes_FromGroup(const MRS_GroupOne_OPD& group, int offset);

    const std::string worldName;
    const int worldID;
    // In the order of their making.
    std::vector<MapInfoOne_OPD*> mapInfoList;
    // Each row, from left to right.
    engine::OrderedMap<int, std::vector<MapInfoOne_MapIcoButton*>> mapSideNxDict;
    std::vector<MapSelectIcoButtonOne*> mapIcoButtonList;
    bool isActive = false;
    RouteProgress progress;
};
