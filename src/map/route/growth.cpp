/*
 * Decides which groups follow a group and has the run build them. Successors are either forced by
 * the definition or searched for in the catalog, and both ways meet in makeBranch, which puts a
 * warp in place of a bonus group. The stages behind that warp are built later, by
 * MakeGroupA_Bonus_Warp. Each new group is passed to GenerateMapInfoOne_SettingGroup_FromGroup,
 * and growth within a world ends with SetLastSetting.
 */
#include "map/route/growth.h"

#include "data/rules/route_rules.h"
#include "debug/debug_log.h"
#include "engine/core/log.h"
#include "map/route/rows.h"
#include "map/route/run.h"
#include "map/route/stage_catalog.h"

#include <algorithm>

using MRS_GenerateMapOne::GenerateMapInfoOne_SettingGroup_FromGroup;
using TENum::MapBonusType;

namespace {

// The chance that a free branch from the third on is Hard2 before a bonus is even considered.
constexpr float kHardestInsteadOfBonus = 0.35f;
constexpr int kGroupsBetweenBonuses = 15;

MapRootSystemDataMana& catalog() {
    return *MapRootSystemDataMana::inst;
}

bool isBonusOrWarp(const MRS_GroupOne_OPD* group) {
    return group->mapBonusType == MapBonusType::Bonus || group->mapBonusType == MapBonusType::BonusWarp;
}

} // namespace

void MRS_GenerateGroup::GetMapGroupInfoOne_FirstMap(WorldTypeMapIcoObjList& worldType) {
    make(catalog().GetGroupList(First), nullptr, &worldType, MapBonusType::Normal);
}

// The group grows first, since its successors are what the loop walks. The loop calls
// GroupMakeCheck and not itself, so growth stops two groups ahead. A successor in another world is
// left alone.
void MRS_GenerateGroup::GroupMakeCheck_Next2Group(MRS_GroupOne_OPD& currentGroup) {
    GroupMakeCheck(currentGroup);
    for (const MapInfoOne_OPD* next : currentGroup.lastMap()->nextMap) {
        MRS_GroupOne_OPD& group = *next->groupOPD;
        if (group.worldType == currentGroup.worldType && group.mapList.size() == 1) GroupMakeCheck(group);
    }
}

void MRS_GenerateGroup::GroupMakeCheck(MRS_GroupOne_OPD& currentGroup) {
    // Calling this again for a grown group does nothing. Any successor counts, even a town from
    // GroupTownMakeCheck, so a town added first would keep the group from growing.
    if (currentGroup.IsNextGroup() || !currentGroup.groupData->isNext || !currentGroup.worldType) return;
    QDEBUG_LOG(MRS("branching after " + currentGroup.ToString()));
    if (currentGroup.groupData->isNextSpecialMake)
        makeForcedBranches(*currentGroup.lastMap());
    else
        makeFreeBranches(*currentGroup.lastMap());
    currentGroup.worldType->SetLastSetting();
}

void MRS_GenerateGroup::makeForcedBranches(MapInfoOne_OPD& baseMap) {
    int branch = 0;
    // Three lists give a Normal, a Hard1, and then a Hard2 or Bonus branch. In the last case the
    // drawn id becomes the warp's target.
    for (const std::vector<int>& choices : baseMap.groupOPD->groupData->forceNextGroupIDList) {
        const int id = QVRRandom::GetAryRand(choices);
        makeBranch(catalog().GetGroupList(id), baseMap, GetBonusType(baseMap, branch++, false));
    }
}

void MRS_GenerateGroup::makeFreeBranches(MapInfoOne_OPD& baseMap) {
    int count = 1;
    bool hasTown = false;
    GameConst_MRS::MRSMake_NextGroupTimes(baseMap, count);
    GameConst_MRS::MRSMake_NextGroupTimesAndIsTown(baseMap, count, hasTown);

    Groups siblings;
    // New nodes join at the end of `nextMap`, so making the town first gives it branch index 0. It
    // does not use up a `branch` number: the first battle after it is still Normal.
    if (hasTown) GetMRSGroupOne(baseMap, MapBonusType::Town, siblings);
    // Only a missing first branch is an error; later ones may find nothing and are left out.
    for (int branch = 0; branch < count; ++branch)
        if (!GetMRSGroupOne(baseMap, GetBonusType(baseMap, branch, true), siblings) && branch == 0)
            engine::log::error("原因不明のエラー 次のステージが見つからない");
}

MapBonusType MRS_GenerateGroup::GetBonusType(const MapInfoOne_OPD& baseMap, int nextID,
                                             bool isMaybeBonus) const {
    if (nextID == 0) return MapBonusType::Normal;
    if (nextID == 1) return MapBonusType::Hard1;
    if (isMaybeBonus && QVRRandom::chance(kHardestInsteadOfBonus)) return MapBonusType::Hard2;
    if (GameConst_MRS::MRSMake_NextGroupTimesAndIsTown(baseMap)) return MapBonusType::Hard2;
    const Groups& groups = run_.GetMapGroupAllList();
    // The size check also keeps the iterator within the list. With 40 groups, indexes 25 to 39 are
    // looked at: a warp at 24 no longer counts, one at 25 still blocks the bonus.
    const bool isDue = std::ssize(groups) >= kGroupsBetweenBonuses &&
                       std::none_of(groups.end() - kGroupsBetweenBonuses, groups.end(), isBonusOrWarp);
    return isDue ? MapBonusType::Bonus : MapBonusType::Hard2;
}

bool MRS_GenerateGroup::GetMRSGroupOne(MapInfoOne_OPD& baseMap, MapBonusType type, Groups& siblings) {
    const MRS_Group_DatabaseOne* data = catalog().SearchMRSDataGroupOne(baseMap, type, siblings);
    // A bonus that finds no definition is tried once more as Hard2. That second call cannot
    // repeat, as its type is no longer Bonus.
    if (!data) return type == MapBonusType::Bonus && GetMRSGroupOne(baseMap, MapBonusType::Hard2, siblings);
    siblings.push_back(&makeBranch(*data, baseMap, type));
    return true;
}

void MRS_GenerateGroup::GroupTownMakeCheck(MapInfoOne_OPD& baseMap) {
    if (!baseMap.IsLastInGroup() || !GameConst_MRS::MRSMake_NextGroupTimesAndIsTown_StageClear(baseMap))
        return;
    const MRS_Group_DatabaseOne* data = catalog().SearchMRSDataGroupOne(baseMap, MapBonusType::Town, {});
    if (!data) return;
    WorldTypeMapIcoObjList* world = baseMap.groupOPD->worldType;
    MRS_GroupOne_OPD& town = run_.New_MRS_GroupOne_OPD(*data, &baseMap, world, MapBonusType::Town);
    // The town was appended behind the existing successors. Moving it now also saves their shifted
    // branch indexes, before the layout steps run.
    baseMap.ChangeNextMap(*town.firstMap(), 0);
    GenerateMapInfoOne_SettingGroup_FromGroup(town);
    world->SetLastSetting();
}

// The warp's target is read as a definition id here, but the way back stores a node id. If node 42
// has target 1100, the stages of definition 1100 follow it, and the warp after them targets 42.
void MRS_GenerateGroup::MakeGroupA_Bonus_Warp(MapInfoOne_OPD& lastWarpInfo,
                                              WorldTypeMapIcoObjList& worldType) {
    const auto& data = catalog().GetGroupList(lastWarpInfo.groupOPD->warpbonus_zahyouMapInfoUID);
    const MRS_GroupOne_OPD& stages = make(data, &lastWarpInfo, &worldType, MapBonusType::Bonus);
    makeWarp(*stages.lastMap(), lastWarpInfo.MapInfoUID());
}

MRS_GroupOne_OPD& MRS_GenerateGroup::makeBranch(const MRS_Group_DatabaseOne& data, MapInfoOne_OPD& baseMap,
                                                MapBonusType type) {
    return type == MapBonusType::Bonus ? makeWarp(baseMap, data.ID)
                                       : make(data, &baseMap, baseMap.groupOPD->worldType, type);
}

MRS_GroupOne_OPD& MRS_GenerateGroup::makeWarp(MapInfoOne_OPD& baseMap, int target) {
    MRS_GroupOne_OPD& warp = run_.New_MRS_GroupOne_OPD(catalog().GetGroupList(Warp), &baseMap,
                                                       baseMap.groupOPD->worldType, MapBonusType::BonusWarp);
    // A group's Init resets the target to 0, so it can only be set, and saved, once the group
    // exists.
    warp.Set_Warpbonus_ZahyouMapInfoUID(target, true);
    GenerateMapInfoOne_SettingGroup_FromGroup(warp);
    return warp;
}

MRS_GroupOne_OPD& MRS_GenerateGroup::make(const MRS_Group_DatabaseOne& data, MapInfoOne_OPD* baseMap,
                                          WorldTypeMapIcoObjList* world, MapBonusType type) {
    MRS_GroupOne_OPD& group = run_.New_MRS_GroupOne_OPD(data, baseMap, world, type);
    GenerateMapInfoOne_SettingGroup_FromGroup(group);
    return group;
}
