/*
 * Passes calls from the rest of the game on to the route map and the stage data. Functions that
 * use an instance directly test it first, so before a map exists they do nothing or return an
 * empty result; the others forward to static functions of MapRootSystemMana.
 */
#include "map/map_facade.h"

#include "map/route/route_map.h"
#include "map/route/stage_catalog.h"

namespace MapSelectMediator {

void BattleStartData_NormalBattleType() {
    if (auto* map = MapRootSystemMana::inst) map->tool.forgetTotals();
}

void StageClear_NormalBattleType(int MapInfoUID) {
    MapRootSystemMana::StageClaer(MapInfoUID);
}

// The id is not used: as at the start of a battle, the totals are dropped as a whole.
void StageClearData_NormalBattleType(int) {
    if (auto* map = MapRootSystemMana::inst) map->tool.forgetTotals();
}

void GameOverKakuteiData(MapSelectSceneStartType startType) {
    if (auto* map = MapRootSystemMana::inst) map->MRSReset(startType);
}

MapInfoOne_OPD* GetInfo(int MapInfoUID) {
    return MapRootSystemMana::GetInfo(MapInfoUID);
}

MapInfoOne_OPD* GetMaxLVClearMap(const WorldTypeMapIcoObjList* world) {
    return MapRootSystemMana::GetMaxLVClearMap(world);
}

// Looks through the whole run, since the world is left at its null default.
int GetMaxLVClearMapLV() {
    const MapInfoOne_OPD* best = GetMaxLVClearMap();
    return best ? best->GetMapBaseLV(true) : 0;
}

MapInfoOne_OPD* GetMaxNY(const WorldTypeMapIcoObjList* world) {
    return MapRootSystemMana::GetMaxNY(world);
}

int GetAllPlayTimes() {
    return MapRootSystemMana::totals().allPlayTimes;
}

int GetAllClearTimes() {
    return MapRootSystemMana::totals().allClearTimes;
}

std::vector<MapInfoOne_OPD*> GetTownList() {
    return MapRootSystemMana::GetTownList();
}

const engine::OrderedSet<int>& GetMapZukanList() {
    // The function returns a reference, so the empty result has to be an object that outlives the
    // call.
    static const engine::OrderedSet<int> none;
    return MapRootSystemDataMana::inst ? MapRootSystemDataMana::inst->mapZukanList : none;
}

bool IsBonusWorld(const WorldTypeMapIcoObjList* world) {
    return MapRootSystemMana::IsBonusWorld(world);
}

std::string GetClearMapKiseki() {
    return MapRootSystemMana::inst ? MapRootSystemMana::inst->tool.GetClearMapKiseki() : "";
}

} // namespace MapSelectMediator
