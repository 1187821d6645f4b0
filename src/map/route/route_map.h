// The owner of the route map: it loads the run's map or starts one, grows it after each clear, warps between
// its two worlds and wipes it when the run ends. It works with no screen, and before it is published its
// static queries find nothing.
#pragma once

#include "engine/task/task.h"
#include "map/route/growth.h"
#include "map/route/run.h"
#include "shell/startup/explicit_init.h"

class MapRootSystemIcoButtonMana;

class MapRootSystemMana : public InstInitExt {
public:
    static inline MapRootSystemMana* inst = nullptr;
    ~MapRootSystemMana() override;
    void InstInit() override { inst = this; }

    // Restores the saved map, or makes a new one, over a few frames, and shows it. Only the first call
    // counts.
    engine::Task<> GameInit(MapSelectSceneStartType startType);
    // Wipes the map and shows the first group of a new run.
    void MRSReset(MapSelectSceneStartType startType);
    // Counts a clear of the node and grows the map after it.
    static void StageClaer(int MapInfoUID);
    // Takes a warp: into a freshly built bonus world, or back, which clears the warp that led there.
    void OnWarpStage(MapInfoOne_OPD& info,
                     MapSelectSceneStartType startType = MapSelectSceneStartType::このシーンから開始);
    // A game over is shown on the normal world, so this leaves the bonus world at once.
    void GameOverAnimeParent(MapSelectSceneStartType startType);
    // Centres the map so many nodes before the highest cleared one.
    void MapTopMove(int mapTopMoveNum);

    // Null for an id that is no node's.
    static MapInfoOne_OPD* GetInfo(int MapInfoUID);
    static int GetInfoListTimes() { return static_cast<int>(nodes().size()); }
    static WorldTypeMapIcoObjList* GetCurrentWorld() { return inst ? inst->currentWorld : nullptr; }
    static bool IsNormalWorld(const WorldTypeMapIcoObjList* t) { return t && t->worldID == t->kNormalId; }
    static bool IsBonusWorld(const WorldTypeMapIcoObjList* t) { return t && t->worldID == t->kBonusId; }

    // Of a world, or of the whole run for null; as they stood after the last clear.
    static MapInfoOne_OPD* GetMaxLVClearMap(const WorldTypeMapIcoObjList* worldType = nullptr);
    static MapInfoOne_OPD* GetMaxNY(const WorldTypeMapIcoObjList* worldType = nullptr);
    static MapInfoOne_OPD* GetMaxNYTown(const WorldTypeMapIcoObjList* worldType = nullptr);
    static MapSelectPlayDataMana totals() { return inst ? inst->tool.totals() : MapSelectPlayDataMana(); }
    // The towns whose predecessor has been cleared, in id order.
    static std::vector<MapInfoOne_OPD*> GetTownList();
    // How many towns have a smaller id.
    static int GetTownNumber(const MapInfoOne_OPD& info);

    // Lists the groups and the nodes in the log.
    void BUTTON_debug_LogGroup() const;

    // Null where there is no screen.
    MapRootSystemIcoButtonMana* mrsIcoButtonMana = nullptr;
    MapRootSystemMana_Tool tool;
    WorldTypeMapIcoObjList normalWorldMapInfoList{WorldTypeMapIcoObjList::kNormalId, "ノーマルフィールド"};
    WorldTypeMapIcoObjList bonusWorldMapInfoList{WorldTypeMapIcoObjList::kBonusId, "ボーナスフィールド"};

private:
    static std::span<MapInfoOne_OPD* const> nodes();
    static RouteProgress progressIn(const WorldTypeMapIcoObjList* world);

    void startNewRun(MapSelectSceneStartType startType);
    engine::Task<> restore(SavedMap saved, MapSelectSceneStartType startType);
    void rebuildGroups(const SavedMap& saved);
    void showWhereThePlayerLeftOff(MapSelectSceneStartType startType);
    void ReInitInfoData();

    // Makes the world the current one and hides the other.
    void switchTo(WorldTypeMapIcoObjList& world);
    void show(WorldTypeMapIcoObjList& world, MapSelectSceneStartType startType, bool maskAnime, int centre);
    engine::Task<> warpTo(WorldTypeMapIcoObjList& world, MapSelectSceneStartType startType, int centre);

    MRS_GenerateGroup generateGroup{tool};
    WorldTypeMapIcoObjList* currentWorld = nullptr;
    bool isGameInit = false;
};
