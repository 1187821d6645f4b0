#include "map/map_facade.h"

void MapSelectMediator::InfoUPD_HPNum_CoinNum() {}
void MapSelectMediator::NewItemIcoCheck() {}
void MapSelectMediator::StageClearData_NormalBattleType(int) {}
void MapSelectMediator::GameOverKakuteiData(MapSelectSceneStartType) {}
MapInfoOne_OPD* MapSelectMediator::GetInfo(int) {
    return nullptr;
}
int MapSelectMediator::GetMaxLVClearMapLV() {
    return 0;
}
std::string MapSelectMediator::GetClearMapKiseki() {
    return {};
}
void MapSelectMediator::SetNoOpenCheckMSMSC(engine::Node&) {}
void MapSelectMediator::MapSelectSceneStart(BattleEndType) {}
int MapSelectMediator::GetAllPlayTimes() {
    return 0;
}
