// The route map in the main save, where it is one map of integers.
// Node n has the keys 30n to 30n + 7 and group g the keys -50 - 30g down to -55 - 30g, in the order of the
// fields below. Key -5 is the world that was shown last, and -7 the node that was played last.
#pragma once

#include <optional>
#include <vector>

struct SavedNode {
    int baseMapLV = 0; // with the run's start level
    int MapInfoUID = 0;
    int OneMapIntID = 0;
    int clearTimes = 0;
    int playTimes = 0;
    int Hozon_randSeed = 0;
    int groupNum = 0;
    int kx = 0; // branch index
};

struct SavedGroup {
    static constexpr int kNone = -1;

    int groupNum = 0;
    int definitionId = 0;
    int parentGroupNum = 0; // or kNone
    int mapBonusType = 0;
    int warpTarget = 0;
    int worldID = 0; // or kNone
};

// The records by node id and by group number.
struct SavedMap {
    std::vector<SavedNode> nodes;
    std::vector<SavedGroup> groups;
};

// Every write that changes something asks for a save at the end of the frame, unless it says otherwise.
namespace DataVI38W_MapInfo {

// Empties the map, and leaves the saving to the first group of the next one.
void ResetMapInfo();
bool IsNotData();
// The records, with stray values mended and a missing slot read as 0. Each group has a run of nodes and an
// earlier group as its parent. Nothing when the save is too damaged for that to hold.
std::optional<SavedMap> Get_MapInfo_MapGroup();

void Set_MapInfo(const SavedNode& node);
void Set_MapGroup(const SavedGroup& group);

void Set_LastPlayWorldType(int worldID);
// -1 when there is none.
int Get_LastPlayWorldType();
void Set_LastClearOrPlayMap(int MapInfoUID, bool save);
// -1 when there is none.
int Get_LastClearOrPlayMap();

} // namespace DataVI38W_MapInfo
