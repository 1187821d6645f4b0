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

// The backend's jobs, and the bodies of its events.
enum Job {
    EndedRunSnapshot = 0,
    EquipmentSnapshot = 2,
    CurrentRunSnapshot = 3,
    Statistics = 10,
    CloudCopy = 30
};
enum EventBody { BattleStart = 20, BattleClear = 21, GameOver = 22, GameOverConfirmed = 200 };

constexpr float kJobSeconds = 30;
constexpr float kCloudCopySeconds = 900;
constexpr int kClearsPerCloudCopy = 3;
// How many lost runs' paths the backend keeps.
constexpr int kTrailKeys = 5;

bool isOnline() {
    return ZandriMana::inst && ZandriMana::inst->isLoggedIn();
}

void requestJob(Job job, float wait = kJobSeconds) {
    if (isOnline()) ZandriMana::inst->UpdRunFunc(job, wait);
}

void sendEvent(std::string_view name, EventBody body) {
    if (isOnline()) ZandriMana::inst->SetEvent(name, body);
}

void recordTrail(int earlierGameOvers) {
    try {
        MapKisekiData = fmt::format("[go:{},{}]", earlierGameOvers, MapSelectMediator::GetClearMapKiseki());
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
    requestJob(EquipmentSnapshot);
    sendEvent("Battle_Start", BattleStart);
}

void StageClearData_NormalBattleType(int MapInfoUID, double HP_s) {
    DataVI38W::EndBattle_HP_s(HP_s);
    MapSelectMediator::StageClearData_NormalBattleType(MapInfoUID);
    const MapInfoOne_OPD* node = MapSelectMediator::GetInfo(MapInfoUID);
    if (node && DataVIro59::inst->mapZukanList.value_ChangeON_ContainsAdd(node->mapDO->ZukanID))
        DataVIroSaveMana::DataSave59();
}

void StageClearData2End_NormalBattleType(int MapInfoUID) {
    TempMapInfoUID = MapInfoUID;
    requestJob(CurrentRunSnapshot);
    requestJob(Statistics);
    if (++backupCount % kClearsPerCloudCopy == 0) requestJob(CloudCopy, kCloudCopySeconds);
    sendEvent("Battle_Clear", BattleClear);
}

void GameOverData(double HP_s) {
    recordTrail(DataVIro38::inst->gameOverTiems.value());
    DataVIro38::inst->gameOverTiems.add(1);
    DataVI38W::EndBattle_HP_s(HP_s);
    sendEvent("Battle_GameOver", GameOver);
}

void GameOverKakuteiData(MapSelectSceneStartType startType) {
    // Read before the route map is wiped.
    const int currentMaxLV = MapSelectMediator::GetMaxLVClearMapLV();
    MapSelectMediator::GameOverKakuteiData(startType);
    DataVIroSaveMana::RestartGame(currentMaxLV);
    for (const Job job : {CurrentRunSnapshot, EndedRunSnapshot, Statistics})
        requestJob(job);
    sendEvent("Battle_GameOver_Kakutei", GameOverConfirmed);
}

} // namespace PlayDataManaAllMediator
