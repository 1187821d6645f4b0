// Grows the route map. A run starts with one group, and a group gets its successors when one of its nodes
// is cleared. The shape is drawn from the ordinary sequence, so it lives on only through the save.
#pragma once

#include "map/route/group_type.h"

#include <vector>

class MapInfoOne_OPD;
class MapRootSystemMana_Tool;
class MRS_Group_DatabaseOne;
class MRS_GroupOne_OPD;
class WorldTypeMapIcoObjList;

class MRS_GenerateGroup {
public:
    // The definitions of the first group of every run, and of every warp.
    enum GroupENum { First = 1000, Warp = 1020 };

    explicit MRS_GenerateGroup(MapRootSystemMana_Tool& run) : run_(run) {}

    void GetMapGroupInfoOne_FirstMap(WorldTypeMapIcoObjList& worldType);
    // Grows the group, and each successor of a single node too, so that the player always sees ahead.
    void GroupMakeCheck_Next2Group(MRS_GroupOne_OPD& currentGroup);
    // Puts a town first among the successors of a node that was just cleared, if one is due there.
    void GroupTownMakeCheck(MapInfoOne_OPD& baseMap);
    // Builds the stages behind a warp node, and the way back, in the emptied bonus world.
    void MakeGroupA_Bonus_Warp(MapInfoOne_OPD& lastWarpInfo, WorldTypeMapIcoObjList& worldType);
    // The type of a node's branch number `nextID`. With `isMaybeBonus` it may draw.
    TENum::MapBonusType GetBonusType(const MapInfoOne_OPD& baseMap, int nextID, bool isMaybeBonus) const;

private:
    using Groups = std::vector<MRS_GroupOne_OPD*>;

    void GroupMakeCheck(MRS_GroupOne_OPD& currentGroup);
    void makeForcedBranches(MapInfoOne_OPD& baseMap);
    void makeFreeBranches(MapInfoOne_OPD& baseMap);
    // Searches for a definition and makes the branch, which joins `siblings`. False when nothing fits.
    bool GetMRSGroupOne(MapInfoOne_OPD& baseMap, TENum::MapBonusType type, Groups& siblings);
    // A bonus group becomes the warp that leads to it.
    MRS_GroupOne_OPD& makeBranch(const MRS_Group_DatabaseOne& data, MapInfoOne_OPD& baseMap,
                                 TENum::MapBonusType type);
    MRS_GroupOne_OPD& makeWarp(MapInfoOne_OPD& baseMap, int target);
    MRS_GroupOne_OPD& make(const MRS_Group_DatabaseOne& data, MapInfoOne_OPD* baseMap,
                           WorldTypeMapIcoObjList* world, TENum::MapBonusType type);

    MapRootSystemMana_Tool& run_;
};
