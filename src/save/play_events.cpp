/*
 * Takes each stage of a battle, from its start to a clear or a confirmed game over, and spreads it
 * to the save records, the route map and the backend. A lost battle comes in two steps:
 * GameOverData counts it and notes the path, and GameOverKakuteiData later wipes the run. The path
 * therefore has to be noted in the first step, while the map still holds it.
 */
#include "save/play_events.h"

#include "hero/bonuses/level_thresholds.h"
#include "map/map_facade.h"
#include "map/route/definitions.h"
#include "map/route/node.h"
#include "online/backend/backend_client.h"
#include "save/main_record.h"
#include "save/player_state.h"
#include "save/save_scheduler.h"
#include "save/second_record.h"

#include <fmt/format.h>

namespace PlayDataManaAllMediator {
namespace {

constexpr int kClearsPerCloudCopy = 3;
// How many lost runs' paths the backend keeps.
constexpr int kTrailKeys = 5;

void recordTrail(int earlierGameOvers) {
    try {
        MapKisekiData = fmt::format("[go:{},{}]", earlierGameOvers, MapSelectMediator::GetClearMapKiseki());
        // The keys repeat after five game overs, so a new path replaces the oldest: with 7 earlier
        // game overs the key is kiseki2 and the text starts with [go:7.
        MapKisekiID = fmt::format("kiseki{}", earlierGameOvers % kTrailKeys);
    } catch (const std::exception&) {
        // The trail is only a statistic: the game over goes on without it.
        MapKisekiID.clear();
        MapKisekiData.clear();
    }
}

} // namespace

void BattleStartData_NormalBattleType(int MapInfoUID) {
    TempMapInfoUID = MapInfoUID;
    MaxLVBunusMana::BattleStartData_NormalBattleType();
    ZandriMana::SetData(backend::kEquipmentJob);
    ZandriMana::SetEvent("Battle_Start", backend::kBattleStartBody);
}

void StageClearData_NormalBattleType(int MapInfoUID, double HP_s) {
    DataVI38W::EndBattle_HP_s(HP_s);
    MapSelectMediator::StageClearData_NormalBattleType(MapInfoUID);
    const MapInfoOne_OPD* node = MapSelectMediator::GetInfo(MapInfoUID);
    // Saves only when the node's entry is new to the list, and skips a node that the map does not
    // know.
    if (node && DataVIro59::inst->mapZukanList.value_ChangeON_ContainsAdd(node->mapDO->ZukanID))
        DataVIroSaveMana::DataSave59();
}

void StageClearData2End_NormalBattleType(int MapInfoUID) {
    TempMapInfoUID = MapInfoUID;
    ZandriMana::SetData(backend::kCurrentRunJob);
    ZandriMana::SetToukei();
    // Counts first and tests afterwards, so the copies fall on the third, sixth and ninth clear
    // since the app started.
    if (++backupCount % kClearsPerCloudCopy == 0) ZandriMana::Backup();
    ZandriMana::SetEvent("Battle_Clear", backend::kBattleClearBody);
}

void GameOverData(double HP_s) {
    // Reads the count before it is raised, so the first game over is numbered 0.
    recordTrail(DataVIro38::inst->gameOverTiems.value());
    DataVIro38::inst->gameOverTiems.add(1);
    DataVI38W::EndBattle_HP_s(HP_s);
    ZandriMana::SetEvent("Battle_GameOver", backend::kGameOverBody);
}

void GameOverKakuteiData(MapSelectSceneStartType startType) {
    // Read before the route map is wiped.
    const int currentMaxLV = MapSelectMediator::GetMaxLVClearMapLV();
    MapSelectMediator::GameOverKakuteiData(startType);
    // Restarts before the backend calls below, which thus come after the records have changed to
    // the new run.
    DataVIroSaveMana::RestartGame(currentMaxLV);
    ZandriMana::SetData(backend::kCurrentRunJob);
    ZandriMana::SetData(backend::kEndedRunJob);
    ZandriMana::SetToukei();
    ZandriMana::SetEvent("Battle_GameOver_Kakutei", backend::kNoBody);
}

} // namespace PlayDataManaAllMediator
