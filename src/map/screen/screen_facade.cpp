// The facade's operations on the screen. Where there is none, they do nothing and the map counts as free.
#include "battle/battle_screen.h"
#include "data/constants.h"
#include "engine/core/log.h"
#include "map/map_facade.h"
#include "map/screen/backdrop.h"
#include "map/screen/entry_events.h"
#include "map/screen/map_screen.h"
#include "map/screen/menus.h"
#include "online/ads/rewarded_video.h"

namespace MapSelectMediator {
namespace {

// Returns without waiting for the start to finish; the task runs on the screen itself.
void enter(MapSelectSceneStartType startType) {
    if (auto* screen = MapSelectSceneMana::inst) engine::spawn(*screen, screen->SceneFeadNow(startType));
}

} // namespace

// An arena battle's end leads to the same start as a cleared battle. A value outside the three
// cases is logged and enters nothing.
void MapSelectSceneStart(BattleEndType t) {
    switch (t) {
    case BattleEndType::NormalBattle_Clear:
    case BattleEndType::TougizyouBattle_End: return enter(MapSelectSceneStartType::戦闘クリアーから開始);
    case BattleEndType::NormalBattle_GameOver: return enter(MapSelectSceneStartType::ゲームオーバ画面を開始);
    }
    engine::log::error("未設定");
}

// Does not ask IsMSMC_OK, so a caller that must respect the lock checks it first, as the developer
// panel does.
void MapStart(int MapInfoUID) {
    if (auto* screen = MapSelectSceneMana::inst) screen->BattleStart(MapInfoUID);
}

// An arena goes the same way as a node of the map, under a UID set aside for it.
void TougizyouStart_PVP() {
    MapStart(TConst::Tougizyou_PVP_MapInfoUID);
}

void TougizyouStart_Slime() {
    MapStart(TConst::Tougizyou_Slime_MapInfoUID);
}

// Only inst is tested, so mapSelectUIMana must be set before init() publishes the screen.
void InfoUPD_HPNum_CoinNum() {
    if (auto* screen = MapSelectSceneMana::inst) screen->mapSelectUIMana->InfoUPD_HPNum_CoinNum();
}

void NewItemIcoCheck() {
    if (auto* screen = MapSelectSceneMana::inst) screen->mapSelectUIMana->NewItemIcoCheck();
}

void SetSprite(const std::shared_ptr<const engine::Capture>& still) {
    if (auto* backdrop = MapSelectBackBattleStage::inst) backdrop->SetSprite(still);
}

bool IsMSMC_OK() {
    return !MapSelectAllEventMana::inst || MapSelectAllEventMana::inst->IsMSMC_OK();
}

// The type tells the locks apart: mapSelectSceneStart takes kOwnLock, and
// MenuButton_BackAnime_Start gives back that same one.
void SetAvailableMSMSC_False(int type) {
    if (auto* events = MapSelectAllEventMana::inst) events->SetAvailableMSMSC_False(type);
}

void SetAvailableMSMSC_True(int type) {
    if (auto* events = MapSelectAllEventMana::inst) events->SetAvailableMSMSC_True(type);
}

void SetNoOpenCheckMSMSC(engine::Node& cover) {
    if (auto* events = MapSelectAllEventMana::inst) events->SetNoOpenCheckMSMSC(cover);
}

// This goes to the rewarded videos and does not open the game over screen. mapSelectSceneStart
// calls it just before MapSelectSceneStart, which does.
void GameOver() {
    if (auto* videos = QVRMovieRewardMana::inst) videos->GameOver();
}

} // namespace MapSelectMediator
