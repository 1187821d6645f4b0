/*
 * Runs the life of the route map. A run enters through GameInit, which restores the save or starts
 * afresh, or through MRSReset; StageClaer then adds groups below the cleared node, and OnWarpStage
 * moves between the two worlds. Showing a world goes through switchTo, which keeps currentWorld,
 * the saved world id and the hidden world in step. Progress is cached, so whatever changes nodes
 * or clear counts has to end in ReInitInfoData. The static queries go through inst and find
 * nothing while it is null.
 */
#include "map/route/route_map.h"

#include "engine/core/log.h"
#include "map/icons/node_icon.h"
#include "map/route/rows.h"
#include "map/route/stage_catalog.h"
#include "save/main_record.h"
#include "save/player_state.h"
#include "save/save_scheduler.h"
#include "save/second_record.h"
#include "shell/util/log.h"

#include <fmt/format.h>

using TENum::MapBonusType;

namespace {

// Passed as the centre when no node is asked for. GetInfo turns it into null, as it does with
// every negative id.
constexpr int kNoNode = -1;
constexpr float kWarpSeconds = 0.35f;
constexpr std::size_t kGroupsPerFrame = 3;

// Whatever else is saved by node id would land on the wrong nodes of the next map.
void discardDamagedMap() {
    engine::log::error("The saved route map is damaged; a new one takes its place");
    DataVI38W_MapInfo::ResetMapInfo();
    DataVI38W::ClearMapTokuyu();
    DataVIro38::inst->specialBunusDict.value_ChangeON().clear();
    DataVIro38::inst->shopSoldOutDict.value_ChangeON().clear();
    DataVIro59::inst->shopHistoryList.value_ChangeON().clear();
    DataVIroSaveMana::DataSave59();
}

// Where the player most likely goes after a node: its only successor, or else its ordinary branch. One that
// is not shown leaves the map to centre on the best clear instead.
const MapInfoOne_OPD& likelyNext(const MapInfoOne_OPD& node) {
    // With a warp and a Normal branch after the node, the Normal one is chosen. With several
    // successors and none of them Normal, or with no successor, the node itself comes back.
    if (node.nextMap.size() == 1) return *node.nextMap.front();
    for (const MapInfoOne_OPD* next : node.nextMap)
        if (next->groupOPD->mapBonusType == MapBonusType::Normal) return *next;
    return node;
}

} // namespace

MapRootSystemMana::~MapRootSystemMana() {
    // Another instance may have been published since, and its pointer must survive this one's end.
    if (inst == this) inst = nullptr;
}

engine::Task<> MapRootSystemMana::GameInit(MapSelectSceneStartType startType) {
    // The flag is set before the first wait, so a second call made while the map is still loading
    // returns at once.
    if (std::exchange(isGameInit, true)) co_return;
    MapRootSystemDataMana::inst->Shuffle();
    std::optional<SavedMap> saved = DataVI38W_MapInfo::Get_MapInfo_MapGroup();
    if (saved) {
        co_await restore(*saved, startType);
    } else {
        // A missing result can mean an empty save or a broken one. Only the broken one has
        // leftovers to discard.
        if (!DataVI38W_MapInfo::IsNotData()) discardDamagedMap();
        startNewRun(startType);
    }
    co_await engine::wait::frames(1);
}

void MapRootSystemMana::MRSReset(MapSelectSceneStartType startType) {
    normalWorldMapInfoList.AllDeleteFromWorld();
    bonusWorldMapInfoList.AllDeleteFromWorld();
    tool.clear();
    // The node list is empty by now, so this makes the run's progress let go of the nodes just
    // handed back to the pool, which may soon serve as other nodes.
    ReInitInfoData();
    DataVI38W_MapInfo::ResetMapInfo();
    MapRootSystemDataMana::inst->Shuffle();
    startNewRun(startType);
}

// Clears nothing itself: the normal world and the tool must be empty when it is called.
void MapRootSystemMana::startNewRun(MapSelectSceneStartType startType) {
    generateGroup.GetMapGroupInfoOne_FirstMap(normalWorldMapInfoList);
    normalWorldMapInfoList.SetLastSetting();
    show(normalWorldMapInfoList, startType, true, kNoNode);
}

// Takes the saved map by value, so that the coroutine has its own copy across the waits.
engine::Task<> MapRootSystemMana::restore(SavedMap saved, MapSelectSceneStartType startType) {
    rebuildGroups(saved);
    co_await engine::wait::frames(1);
    // All groups exist before the first is entered in the rows, since a row is built from the
    // successors of the row before it.
    for (std::size_t i = 0; i < tool.GetMapGroupAllList().size(); ++i) {
        MRS_GenerateMapOne::GenerateMapInfoOne_SettingGroup_FromGroup(*tool.GetMapGroupAllList()[i]);
        // Spreads the work over frames. The remainder is zero for the very first group too, so
        // seven groups pause after indexes 0, 3 and 6.
        if (i % kGroupsPerFrame == 0) co_await engine::wait::frames(1);
    }
    normalWorldMapInfoList.SetLastSetting();
    bonusWorldMapInfoList.SetLastSetting();
    ReInitInfoData();
    co_await engine::wait::frames(1);
    showWhereThePlayerLeftOff(startType);
}

void MapRootSystemMana::rebuildGroups(const SavedMap& saved) {
    for (const SavedGroup& record : saved.groups) {
        // The binary searches need the nodes sorted by group number. Get_MapInfo_MapGroup rejects
        // any save in which they are not.
        const auto firstNode =
            std::ranges::lower_bound(saved.nodes, record.groupNum, {}, &SavedNode::groupNum);
        const auto endOfNodes =
            std::ranges::upper_bound(firstNode, saved.nodes.end(), record.groupNum, {}, &SavedNode::groupNum);
        const std::span<const SavedNode> ownNodes(firstNode, endOfNodes);
        // The parent is already in the list, because the groups are rebuilt in number order and a
        // saved parent has a smaller number than its child.
        MapInfoOne_OPD* baseMap = record.parentGroupNum == SavedGroup::kNone
                                      ? nullptr
                                      : tool.GetMapGroupAllList()[record.parentGroupNum]->lastMap();
        // Stays null for an unknown world id. Such a group is still created, which keeps the later
        // group numbers right, but it enters no row.
        WorldTypeMapIcoObjList* world = nullptr;
        for (auto* each : {&normalWorldMapInfoList, &bonusWorldMapInfoList})
            if (each->worldID == record.worldID) world = each;
        tool.New_MRS_GroupOne_OPD(MapRootSystemDataMana::inst->GetGroupList(record.definitionId), baseMap,
                                  world, static_cast<MapBonusType>(record.mapBonusType), ownNodes)
            .Set_Warpbonus_ZahyouMapInfoUID(record.warpTarget, false);
    }
}

void MapRootSystemMana::showWhereThePlayerLeftOff(MapSelectSceneStartType startType) {
    const int worldID = DataVI38W_MapInfo::Get_LastPlayWorldType();
    const MapInfoOne_OPD* last = GetInfo(DataVI38W_MapInfo::Get_LastClearOrPlayMap());
    // A saved bonus world without nodes cannot be shown, so the normal world takes its place.
    const bool inBonusWorld =
        worldID == WorldTypeMapIcoObjList::kBonusId && !bonusWorldMapInfoList.mapInfoList.empty();
    // A run whose world is unknown is shown in the normal world, so that it can still be played.
    if (worldID != WorldTypeMapIcoObjList::kNormalId && worldID != WorldTypeMapIcoObjList::kBonusId)
        engine::log::error("エラー:未知のワールド");

    WorldTypeMapIcoObjList& world = inBonusWorld ? bonusWorldMapInfoList : normalWorldMapInfoList;
    int centre = inBonusWorld ? DataVI38W_MapInfo::Get_LastClearOrPlayMap() : kNoNode;
    // In the normal world the view moves on to where the player goes next: if node 12 was last and
    // 13 is its only successor, 13 is centred. In the bonus world the last node itself is.
    if (last && !inBonusWorld) centre = likelyNext(*last).MapInfoUID();
    show(world, startType, true, centre);
}

void MapRootSystemMana::StageClaer(int MapInfoUID) {
    MapInfoOne_OPD* node = GetInfo(MapInfoUID);
    // A node that was found also proves that inst is set, because nodes() is empty without it. The
    // uses of inst below rely on this.
    if (!node) return engine::log::error(fmt::format("No node has the id {} that was cleared", MapInfoUID));
    // Clearing a town is not counted, yet the map still grows after it.
    if (!node->isTown) {
        node->setClearTimes(node->clearTimes() + 1);
        // The cached totals include clear counts, so they are out of date from here on.
        inst->tool.forgetTotals();
        if (node->mapIco) node->mapIco->MapOptionTextUpdate();
    }
    if (node->groupOPD->mapBonusType != MapBonusType::BonusWarp) {
        inst->generateGroup.GroupMakeCheck_Next2Group(*node->groupOPD);
        inst->generateGroup.GroupTownMakeCheck(*node);
    }
    // Comes last, so that progress takes in both the new count and the nodes just made.
    inst->ReInitInfoData();
}

void MapRootSystemMana::ReInitInfoData() {
    tool.progress = RouteProgress::of(nodes());
    normalWorldMapInfoList.ReInitInfoData();
    bonusWorldMapInfoList.ReInitInfoData();
}

void MapRootSystemMana::OnWarpStage(MapInfoOne_OPD& info, MapSelectSceneStartType startType) {
    if (IsNormalWorld(info.groupOPD->worldType)) {
        // The bonus world is emptied first, so that a second warp does not build on top of an
        // earlier one.
        bonusWorldMapInfoList.AllDeleteFromWorld();
        generateGroup.MakeGroupA_Bonus_Warp(info, bonusWorldMapInfoList);
        bonusWorldMapInfoList.SetLastSetting();
        engine::spawn(*this, warpTo(bonusWorldMapInfoList, startType, kNoNode));
    } else if (IsBonusWorld(info.groupOPD->worldType)) {
        const int entrance = info.groupOPD->warpbonus_zahyouMapInfoUID;
        // The node cleared is the entrance in the normal world, not the bonus node the player
        // stands on.
        StageClaer(entrance);
        engine::spawn(*this, warpTo(normalWorldMapInfoList, startType, entrance));
    }
}

void MapRootSystemMana::GameOverAnimeParent(MapSelectSceneStartType startType) {
    if (!IsBonusWorld(currentWorld)) return;
    // The bonus world must hold at least one node here. Unlike the way back in OnWarpStage, this
    // does not count the entrance as cleared.
    const int entrance = currentWorld->mapInfoList.back()->groupOPD->warpbonus_zahyouMapInfoUID;
    show(normalWorldMapInfoList, startType, false, entrance);
}

void MapRootSystemMana::MapTopMove(int mapTopMoveNum) {
    const MapInfoOne_OPD* node = currentWorld ? GetMaxLVClearMap(currentWorld) : nullptr;
    if (!node) return;
    // Stops early at the first node of this world: a move of 5 with only two predecessors here
    // ends on the second. A move of zero or less stays on the highest clear.
    for (; mapTopMoveNum > 0 && node->parentMap && node->parentMap->groupOPD->worldType == currentWorld;
         --mapTopMoveNum)
        node = node->parentMap;
    currentWorld->OnField(MapSelectSceneStartType::未設定, true, node->MapInfoUID());
}

void MapRootSystemMana::switchTo(WorldTypeMapIcoObjList& world) {
    currentWorld = &world;
    // Saved on every switch, so that a restart can return to the same world.
    DataVI38W_MapInfo::Set_LastPlayWorldType(world.worldID);
    (IsNormalWorld(&world) ? bonusWorldMapInfoList : normalWorldMapInfoList).OffField();
}

void MapRootSystemMana::show(WorldTypeMapIcoObjList& world, MapSelectSceneStartType startType, bool maskAnime,
                             int centre) {
    switchTo(world);
    world.OnField(startType, maskAnime, centre);
}

engine::Task<> MapRootSystemMana::warpTo(WorldTypeMapIcoObjList& world, MapSelectSceneStartType startType,
                                         int centre) {
    switchTo(world);
    co_await engine::wait::seconds(kWarpSeconds);
    // The world may have changed during the wait, for example through GameOverAnimeParent. Showing
    // this one anyway would leave both on screen.
    if (currentWorld == &world) world.OnField(startType, true, centre);
}

std::span<MapInfoOne_OPD* const> MapRootSystemMana::nodes() {
    if (!inst) return {};
    return inst->tool.GetMapAllList();
}

MapInfoOne_OPD* MapRootSystemMana::GetInfo(int MapInfoUID) {
    // An id is the node's index in the run's list, so the range check is all the lookup needs.
    return MapInfoUID >= 0 && MapInfoUID < GetInfoListTimes() ? nodes()[MapInfoUID] : nullptr;
}

RouteProgress MapRootSystemMana::progressIn(const WorldTypeMapIcoObjList* world) {
    if (world) return world->progress;
    return inst ? inst->tool.progress : RouteProgress();
}

MapInfoOne_OPD* MapRootSystemMana::GetMaxLVClearMap(const WorldTypeMapIcoObjList* worldType) {
    return progressIn(worldType).highestClear;
}

MapInfoOne_OPD* MapRootSystemMana::GetMaxNY(const WorldTypeMapIcoObjList* worldType) {
    return progressIn(worldType).deepestClear;
}

MapInfoOne_OPD* MapRootSystemMana::GetMaxNYTown(const WorldTypeMapIcoObjList* worldType) {
    return progressIn(worldType).deepestTown;
}

std::vector<MapInfoOne_OPD*> MapRootSystemMana::GetTownList() {
    std::vector<MapInfoOne_OPD*> towns;
    // A town without a predecessor is left out, whatever its own state.
    for (MapInfoOne_OPD* node : nodes())
        if (node->isTown && node->parentMap && node->parentMap->clearTimes() > 0) towns.push_back(node);
    return towns;
}

int MapRootSystemMana::GetTownNumber(const MapInfoOne_OPD& info) {
    return static_cast<int>(std::ranges::count_if(nodes(), [&](const MapInfoOne_OPD* node) {
        // Strictly smaller, so the first town gets 0: with towns at 4, 9 and 15, the town at 9
        // gets 1.
        return node->isTown && node->MapInfoUID() < info.MapInfoUID();
    }));
}

void MapRootSystemMana::BUTTON_debug_LogGroup() const {
    QVRLog::Log(QVRLog::strList(tool.GetMapGroupAllList()));
    QVRLog::Log(QVRLog::strList(tool.GetMapAllList()));
    for (const MapInfoOne_OPD* node : tool.GetMapAllList())
        QVRLog::Log(fmt::format("{}→{} | nx:{} ny:{}", node->ToString(),
                                node->nextMap.empty() ? "現在最終" : QVRLog::strList(node->nextMap),
                                node->mapIcoInfoData.nx, node->mapIcoInfoData.ny));
}
