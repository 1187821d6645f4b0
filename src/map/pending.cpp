/*
 * Gives empty bodies to operations on icon placement, icon building, scrolling and the facade's
 * screen calls. Calling one returns at once and changes nothing, and the parameters are unnamed
 * because nothing reads them.
 */
#include "map/icons/icon_maker.h"
#include "map/icons/icon_manager.h"
#include "map/icons/node_icon.h"
#include "map/map_facade.h"
#include "map/route/node_place.h"

void MapInfoOne_MapIcoButton::SetIcoXYSaiki(float, float) {}
void MapInfoOne_MapIcoButton::SetIcoXYSaiki2(bool) {}

void MapSelectIcoButtonOne::MapOptionTextUpdate() {}
void MapSelectIcoButtonOne::OffVisible() {}
void MapSelectIcoButtonOne::Delete() {}

void MapRootSystemIcoButtonMana::GenerateMapIcoButton_FromMRS(const std::vector<MapInfoOne_OPD*>&,
                                                              WorldTypeMapIcoObjList*) {}
void MapRootSystemIcoButtonMana::SetNextLine(WorldTypeMapIcoObjList&) {}

void MapSelectIcoButtonMana::SetFieldType(WorldTypeMapIcoObjList&, const std::vector<MapSelectIcoButtonOne*>&,
                                          MapSelectSceneStartType, bool, int) {}
void MapSelectIcoButtonMana::SetLastScrollHani(const std::vector<MapSelectIcoButtonOne*>&) {}

namespace MapSelectMediator {

void MapSelectSceneStart(BattleEndType) {}
void MapStart(int) {}
void TougizyouStart_PVP() {}
void TougizyouStart_Slime() {}
void InfoUPD_HPNum_CoinNum() {}
void NewItemIcoCheck() {}
void SetSprite(const std::shared_ptr<const engine::Capture>&) {}
// Answers yes whatever was passed to the lock functions beside it, which keep no state. With this
// answer, the lock tests in onPointerDown and onPointerClick let the press through, and their
// other conditions alone decide.
bool IsMSMC_OK() {
    return true;
}
void SetAvailableMSMSC_False(int) {}
void SetAvailableMSMSC_True(int) {}
void SetNoOpenCheckMSMSC(engine::Node&) {}
void GameOver() {}

} // namespace MapSelectMediator
