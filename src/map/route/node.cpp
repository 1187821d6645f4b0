/*
 * Holds a node's place in the tree and the saved numbers from which the rest is worked out. A new
 * node derives its level and its seed from its parent, so both run down the tree from the first
 * node; a loaded node takes them from its record. Changes go through ChangeSaveData, which
 * refreshes the group number and the branch index before writing. Draws that must repeat are made
 * in a section opened on the node's seed.
 */
#include "map/route/node.h"

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "map/icons/node_icon.h"
#include "map/route/definitions.h"
#include "map/route/route_map.h"
#include "save/battle_stats.h"
#include "save/main_record.h"
#include "save/player_state.h"
#include "shell/util/log.h"
#include "shell/util/time.h"

#include <fmt/format.h>

#include <algorithm>

using TENum::MapBonusType;

namespace {

constexpr int kSeedStepPerLevel = 10;
constexpr int kWarpLevelRise = 5;
// The levels from which a stage fields its second and its third enemy group.
constexpr int kSecondEnemyGroupLevel = 20;
constexpr int kThirdEnemyGroupLevel = 50;

// Only the first node of a run needs this, as the others build on their parent's seed.
int newRunSeed() {
    using Limits = std::numeric_limits<int>;
    const int drawn = engine::random().range(Limits::min(), Limits::max());
    return addToSeed(drawn, static_cast<int>(engine::toInt<std::int64_t>(QVRTime::GetNowTime())));
}

// A hard branch jumps furthest early in a run, where a single level means little.
int levelRise(const MapInfoOne_OPD& baseMap, MapBonusType type) {
    // Only the step out of a group can jump. A Hard1 group entered from level 6, with no start
    // level, begins at 13, and its second node is 14.
    if (!baseMap.IsLastInGroup()) return 1;
    // The start level is left out: with a start of 20, a node of level 24 has reached 4, so Hard1
    // adds 10.
    const int reached = baseMap.GetMapBaseLV(false);
    if (type == MapBonusType::Hard1) return reached < 5 ? 10 : reached < 7 ? 7 : 5;
    // The parity of the id stands in for a draw, so asking again gives the same level.
    if (type == MapBonusType::Hard2) return reached < 5 ? 12 : reached < 7 ? 9 : 6 + baseMap.MapInfoUID() % 2;
    return 1;
}

// The extra levels that the player chose come after rows 8, 18, 28 and so on.
int rowBonus(const MapInfoOne_OPD& baseMap) {
    // A predecessor in row 8 raises its successors in row 9. Towns, warps and bonus stages do not
    // pass through here.
    return baseMap.mapIcoInfoData.ny % 10 == 8 ? DataVIro38::inst->stageAddLVUP.value() : 0;
}

// From a node of level 20, a warp in the normal world is 25, the first stage behind it stays at 25
// and the next is 26. The warp back, in the bonus world, gets 0. A probe for a bonus has no node
// to take a world from, so it answers 25 at once, the level that the first stage will have.
int bonusLevel(const MapInfoOne_OPD& baseMap, bool isWarp, const MapInfoOne_OPD* nextMap, bool isProbe) {
    const int level = baseMap.GetMapBaseLV(true);
    if (!baseMap.IsLastInGroup()) return level + 1;
    if (isProbe && !isWarp) return level + kWarpLevelRise;
    const WorldTypeMapIcoObjList* world = nextMap ? nextMap->groupOPD->worldType : nullptr;
    if (MapRootSystemMana::IsBonusWorld(world)) return isWarp ? 0 : level;
    if (MapRootSystemMana::IsNormalWorld(world)) return level + kWarpLevelRise;
    engine::log::error(isWarp ? "エラー:GetNextMapLV-2" : "エラー:GetNextMapLV-1");
    return 0;
}

} // namespace

void MapInfoOne_OPD::Init(MRS_GroupOne_OPD& groupInfo, const MRS_Map_DatabaseOne& data,
                          MapInfoOne_OPD* parent, int id, int indexInGroup, const SavedNode* saved) {
    mapDO = &data;
    // Set before the level is worked out, because bonusLevel reads the world through this node's
    // group.
    groupOPD = &groupInfo;
    parentMap = parent;
    numInGroup = indexInGroup;
    isTown = groupInfo.groupData->isTown;
    mapIcoInfoData = {.main = this};
    TStageMapObjID1 = TStageMapObjID2 = -1;
    if (parent) {
        mapIcoInfoData.parentMap = &parent->mapIcoInfoData;
        mapIcoInfoData.ny = parent->mapIcoInfoData.ny + 1;
        // Saved branch indexes only give the order, so a damaged one can leave no gap.
        auto& siblings = parent->nextMap;
        // A node without a record goes last. With siblings saved as 0 and 2, a node saved as 1
        // lands between them.
        const auto comesAfter = [&](const MapInfoOne_OPD* other) {
            return saved && other->saveDataA.kx > saved->kx;
        };
        siblings.insert(std::ranges::find_if(siblings, comesAfter), this);
    }
    if (saved) {
        // A loaded node keeps its saved level and seed, and nothing is written back.
        saveDataA = *saved;
        return;
    }
    const int level = GetNextMapLV(parent, groupInfo.mapBonusType, this, false);
    // The offset grows with the level: a level 8 node adds 80 to its parent's seed, a level 12
    // node 120.
    const int seed = addToSeed(parent ? parent->GetRandSeed() : newRunSeed(), level * kSeedStepPerLevel);
    saveDataA = {
        .baseMapLV = level, .MapInfoUID = id, .OneMapIntID = data.OneMapIntID, .Hozon_randSeed = seed};
    // Comes after the node has joined its parent's `nextMap`, since the branch index is read from
    // there.
    ChangeSaveData();
}

void MapInfoOne_OPD::Delete() {
    dropIcon();
    mapDO = nullptr;
    groupOPD = nullptr;
    parentMap = nullptr;
    nextMap.clear();
    parentClearTimes = 0;
    saveDataA = {.Hozon_randSeed = -1};
    TStageMapObjID1 = TStageMapObjID2 = -1;
}

void MapInfoOne_OPD::DeleteFromWorld() {
    // This clears the world of the whole group; for the group's other nodes the value is then
    // unchanged and not saved again.
    groupOPD->Set_WorldType(nullptr, true);
    dropIcon();
}

void MapInfoOne_OPD::dropIcon() {
    if (mapIco) mapIco->Delete();
    mapIco = nullptr;
    mapIcoInfoData.Delete();
}

void MapInfoOne_OPD::setClearTimes(int times) {
    saveDataA.clearTimes = times;
    DataVI38W_MapInfo::Set_LastClearOrPlayMap(MapInfoUID(), false);
    ChangeSaveData();
}

void MapInfoOne_OPD::setPlayTimes(int times) {
    saveDataA.playTimes = times;
    DataVI38W_MapInfo::Set_LastClearOrPlayMap(MapInfoUID(), false);
    ChangeSaveData();
}

void MapInfoOne_OPD::ChangeSaveData() {
    if (!groupOPD) return;
    // Both are looked up at each save, because a sibling's move can shift the branch index.
    saveDataA.groupNum = groupOPD->groupNum;
    saveDataA.kx = mapIcoInfoData.GetParentX();
    DataVI38W_MapInfo::Set_MapInfo(saveDataA);
}

void MapInfoOne_OPD::ChangeNextMap(MapInfoOne_OPD& targetInfo, int targetIndex) {
    if (std::erase(nextMap, &targetInfo) == 0) engine::log::error("エラー:指定Infoがない");
    // The index counts without the target, which has just been taken out. Of three successors two
    // remain, so an index of 5 is cut to 2, the end.
    nextMap.insert(nextMap.begin() + std::clamp(targetIndex, 0, static_cast<int>(nextMap.size())),
                   &targetInfo);
    // One move can shift several branch indexes, so all successors are saved.
    for (MapInfoOne_OPD* next : nextMap)
        next->ChangeSaveData();
}

bool MapInfoOne_OPD::IsNextClear() const {
    return std::ranges::any_of(nextMap, [](const MapInfoOne_OPD* next) { return next->clearTimes() > 0; });
}

bool MapInfoOne_OPD::IsLastInGroup() const {
    return groupOPD->lastMap() == this;
}

int MapInfoOne_OPD::GetMapBaseLV(bool onFirstLV) const {
    return saveDataA.baseMapLV - (onFirstLV ? 0 : DataVIro38::inst->firstAddLV.value());
}

int MapInfoOne_OPD::GetMapBattleLV() const {
    // A node's first battle counts 1 and each replay 3, and every 5 make a step.
    const MapSelectPlayDataMana totals = MapRootSystemMana::totals();
    // Ten battles on seven different nodes make 30 - 14 = 16 points, which is 7 + 3 * 3, and so 3
    // steps.
    const int steps = (3 * totals.allPlayTimes - 2 * totals.oneStageTimes) / 5;
    const float levelsPerStep = 3 - GameDataMana::inst->battleTimesLVUPLow_s;
    return saveDataA.baseMapLV + engine::toInt(levelsPerStep * static_cast<float>(steps));
}

int MapInfoOne_OPD::GetNextMapLV(const MapInfoOne_OPD* baseMap, MapBonusType requestedMapBonusType,
                                 const MapInfoOne_OPD* nextMap, bool tansakuzi) {
    // The first node of a run has no predecessor, and its type does not matter.
    if (!baseMap) return DataVIro38::inst->firstAddLV.value() + 1;
    switch (requestedMapBonusType) {
    case MapBonusType::Town: return baseMap->GetMapBaseLV(true);
    case MapBonusType::Bonus: return bonusLevel(*baseMap, false, nextMap, tansakuzi);
    case MapBonusType::BonusWarp: return bonusLevel(*baseMap, true, nextMap, tansakuzi);
    default:
        return baseMap->GetMapBaseLV(true) + levelRise(*baseMap, requestedMapBonusType) + rowBonus(*baseMap);
    }
}

int MapInfoOne_OPD::GetEnemyGroup() const {
    const std::vector<int>& groups = mapDO->EnemyGroupIDList;
    const int level = GetMapBaseLV(true);
    // With three groups, levels 20 to 49 take the second and 50 upwards the third. With two, level
    // 60 still takes the second. Any other count uses the first, and an empty list throws.
    if (groups.size() == 3 && level >= kThirdEnemyGroupLevel) return groups[2];
    if ((groups.size() == 2 || groups.size() == 3) && level >= kSecondEnemyGroupLevel) return groups[1];
    return groups.at(0);
}

int MapInfoOne_OPD::StageMapObjID1() const {
    if (TStageMapObjID1 != -1 || !mapDO || mapDO->StageMapObjID.empty()) return TStageMapObjID1;
    // Both ids come from one seeded draw, so they belong together and come out the same after
    // loading.
    const auto section = RandFixStart();
    const auto drawn = QVRRandom::GetAryRand(mapDO->StageMapObjID);
    TStageMapObjID1 = drawn.ID1;
    TStageMapObjID2 = drawn.ID2;
    return TStageMapObjID1;
}

bool MapInfoOne_OPD::IsKirikaizyo() const {
    return DataVI38W::IsKiriKaizyo(MapInfoUID());
}

int MapInfoOne_OPD::GetTownNumber() const {
    return MapRootSystemMana::GetTownNumber(*this);
}

void MapInfoOne_OPD::RandCheck() {
    // The count is shared by all nodes, so a section opened on another node passes too.
    if (!IsRandFix()) engine::log::error("RandFixが有効になっていない");
}

std::string MapInfoOne_OPD::ToString() const {
    return engine::toText(GetOneMapIntID());
}

// The null checks let it describe a node that Delete or DeleteFromWorld has emptied.
void MapInfoOne_OPD::Log() const {
    std::string text = fmt::format("MapInfoUID:{}\n", MapInfoUID());
    text += mapDO ? fmt::format("OneMapName:{}({})\n", mapDO->OneMapName, mapDO->OneMapIntID) : "data=null\n";
    text +=
        fmt::format("nxy:{},{} kx:{}\n", mapIcoInfoData.nx, mapIcoInfoData.ny, mapIcoInfoData.GetParentX());
    text += !groupOPD ? "group=null\n"
                      : fmt::format("BonusType:{} グループ何番目:{} グループ内の番数:{} "
                                    "次のグループ作成した数:{} WorldName:{}\n",
                                    static_cast<int>(groupOPD->mapBonusType), groupOPD->groupNum, numInGroup,
                                    groupOPD->GetNextGroupTimes(),
                                    groupOPD->worldType ? groupOPD->worldType->worldName : "");
    text += fmt::format("MapLV:{} バトル数含んだ最終MapLV:{}\n", GetMapBaseLV(true), GetMapBattleLV());
    std::vector<int> successors;
    for (const MapInfoOne_OPD* next : nextMap)
        successors.push_back(next->MapInfoUID());
    QVRLog::Log(text + fmt::format("playTimes:{} clearTimes:{} parentClear:{}\nNextMap:{}\nGetRandSeed:{}",
                                   playTimes(), clearTimes(), parentClearTimes, QVRLog::strList(successors),
                                   GetRandSeed()));
}
