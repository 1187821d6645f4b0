#include "map/screen/map_screen.h"

#include "battle/battle_screen.h"
#include "engine/render/sprite.h"
#include "map/icons/icon_manager.h"
#include "map/map_facade.h"
#include "map/route/route_map.h"
#include "map/screen/entry_events.h"
#include "map/screen/menus.h"
#include "online/ads/banner.h"
#include "save/battle_stats.h"
#include "save/player_state.h"
#include "shell/screens/transitions.h"
#include "shell/screens/tutorials.h"

using StartType = MapSelectSceneStartType;

void MapSelectSceneMana::init() {
    inst = this;
    mapSelectAllEventMana->init();
}

void MapSelectSceneMana::SceneInitAndReInitAndStart() {
    engine::spawn(*this, SceneFeadNow(StartType::このシーンから開始));
}

void MapSelectSceneMana::SceneEnd() {
    node().setActive(false);
}

engine::Task<> MapSelectSceneMana::SceneFeadNow(StartType startType) {
    currentMapSelectSceneMode = MapSelectMode::開始アニメ;
    node().setActive(true);
    // Now, while the screen changes, since most of the map's windows show these. A battle's result shows
    // items too, over the battle, and so they stay loaded through it.
    engine::keepSprites("items");
    engine::preloadSprites("skills");
    co_await mapSelectSceneStart(startType);
}

engine::Task<> MapSelectSceneMana::mapSelectSceneStart(StartType startType) {
    // Locked from the first frame, since a long run takes several to load.
    mapSelectAllEventMana->SetAvailableMSMSC_False(MapSelectAllEventMana::kOwnLock);
    if (startType != StartType::戦闘クリアーから開始)
        mapSelectUIMana->InfoInit_HPNum_CoinNum_BestStage_BattleTimes();
    co_await engine::wait::frames(1);
    co_await MapSelectIcoButtonMana::inst->GameInit();
    co_await MapRootSystemMana::inst->GameInit(startType);

    mapSelectAllEventMana->MapSelectSceneStart(startType);
    GameDataMana::StatUPDSetItemDataAndMaxLVBunus(false);
    mapSelectUIMana->InfoUPD_BestStage_BattleTimes();
    mapSelectUIMana->InfoUPD_HPNum_CoinNum();

    const bool isGameOver = startType == StartType::ゲームオーバ画面を開始;
    currentMapSelectSceneMode = isGameOver ? MapSelectMode::ゲームオーバ開始 : MapSelectMode::操作可能;

    const bool isFromSave =
        startType == StartType::このシーンから開始 || startType == StartType::タイトル画面から開始;
    if (isFromSave && DataVI38W::HP_s() <= 0) {
        // The game was closed between a lost battle and the end of its run.
        MapSelectMediator::GameOver();
        MapSelectMediator::MapSelectSceneStart(BattleEndType::NormalBattle_GameOver);
    } else if (isFromSave || startType == StartType::ゲームオーバ画面から帰還) {
        if (TutorialMana::IsFirstGameOverGetItemEq()) TutorialMana::OnFirstGameOverGetItemEq();
    }
}

void MapSelectSceneMana::BattleStart(int MapInfoUID) {
    QVRAdsMana::BannerHide();
    currentMapSelectSceneMode = MapSelectMode::バトル開始アニメ;
    SceneTransitonMana::MapSelectScene_BattleScene(MapInfoUID);
}
