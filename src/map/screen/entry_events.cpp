/*
 * Runs each way of entering the map screen from lock to release. MapSelectSceneStart takes the
 * screen's own lock and starts the wipe, the icons and the music that the start type calls for.
 * When the icons are done, EndIcoDrawAnime leads to MapSelectSceneStartAllAnimeEnd, which gives
 * the lock back. A game over opens its window there instead and leaves the map locked, until the
 * entry that returns from it gets this far.
 */
#include "map/screen/entry_events.h"

#include "battle/modes/reward_keeper.h"
#include "data/enemies/battle_data.h"
#include "debug/switches.h"
#include "engine/core/log.h"
#include "hero/bonuses/level_thresholds.h"
#include "map/game_over/game_over.h"
#include "map/icons/icon_manager.h"
#include "map/map_facade.h"
#include "map/route/route_map.h"
#include "map/screen/backdrop.h"
#include "map/screen/menus.h"
#include "online/ads/banner.h"
#include "online/sharing/sharing.h"
#include "save/main_record.h"
#include "save/player_state.h"
#include "save/save_scheduler.h"
#include "save/second_record.h"
#include "shell/audio/music.h"
#include "shell/util/collections.h"

#include <algorithm>

using StartType = MapSelectSceneStartType;

namespace {

// How long the icons wait for the wipe.
constexpr float kDelayAfterLoss = 1.3f;
// Like the delay after a loss, this is longer than the 1.0 s that the wipe needs to switch the map
// on.
constexpr float kDelayAfterWin = 2;

// Compared with the version stored in the main record, so a record that began before it is never
// asked.
constexpr int kFirstVersionWithReview = 131;
constexpr int kReviewLevel = 100;
// Its place in the second record's one-time flags.
constexpr int kReviewAsked = 1;

void playMusic() {
    constexpr float kAtOnce = -1;
    if (MapRootSystemMana::IsNormalWorld(MapRootSystemMana::GetCurrentWorld()))
        AudioMana_BGM::BGM_MapSelect(kAtOnce);
    else
        AudioMana_BGM::BGM_MapSelect_Bonus(kAtOnce);
}

void wipeBattleAway() {
    if (!DebugCheckBox::inst->isFastAnime) MapSelectBackBattleStage::inst->Anime2();
}

// Needs a late enough starting version, a cleared level of at least 100 and a flag that is still
// 0. At level 99 the flag stays untouched, so a later win can still ask. The flag is saved right
// after asking, which keeps it to one time.
void askForReviewOnce() {
    auto& flags = DataVIro59::inst->tutorial;
    if (DataVIro38::inst->game1StartVer.value() < kFirstVersionWithReview ||
        MapSelectMediator::GetMaxLVClearMapLV() < kReviewLevel ||
        OtherExtension::Get_ForceID_No0(flags.value_ChangeNOT(), kReviewAsked) != 0)
        return;
    SnsMana::ReviewPopFromLV100();
    OtherExtension::Set_ForceID_Fill0(flags.value_ChangeON(), kReviewAsked, 1);
    DataVIroSaveMana::DataSave59();
}

} // namespace

bool MapSelectAllEventMana::IsMSMC_OK() const {
    // A cover whose node is gone or inactive does not block the map, so a stale entry in the list
    // does no harm.
    const auto covers = [](const engine::Handle<engine::Node>& node) { return node && node->activeSelf(); };
    // The record is tested before its hit points are read, since it may not exist.
    return IsAvailableMapSelectMainScreenControl && IsAvailableMapSelectMainScreenControl2 &&
           std::ranges::none_of(openIsNoMSMCList, covers) && DataVIro38::inst &&
           DataVIro38::inst->hp_s.value() > 0;
}

// Covers are told apart by address, so registering one twice adds one entry. Nothing here takes an
// entry out; a cover simply stops counting while it is inactive.
void MapSelectAllEventMana::SetNoOpenCheckMSMSC(engine::Node& cover) {
    if (std::ranges::none_of(openIsNoMSMCList, [&](const auto& known) { return known.get() == &cover; }))
        openIsNoMSMCList.emplace_back(cover);
}

void MapSelectAllEventMana::MapSelectSceneStart(StartType startType) {
    BattleDataMana::MapSelectSceneStart();
    mapSelectUIMana->MapSelectSceneStart(startType);
    SetAvailableMSMSC_False(kOwnLock);

    MapSelectIcoButtonMana& icons = *MapSelectIcoButtonMana::inst;
    switch (startType) {
    case StartType::ゲームオーバ画面を開始:
        MapRootSystemMana::inst->GameOverAnimeParent(startType);
        mapSelectGameOverMana->GameOverInit();
        wipeBattleAway();
        icons.IcoButtonFastDraw_ReDraw(startType, kDelayAfterLoss);
        break;
    case StartType::戦闘クリアーから開始:
        wipeBattleAway();
        icons.IcoButtonFastDraw_ReDraw(startType, kDelayAfterWin);
        playMusic();
        // The review request waits for a later win if OpenAndHantei returns true, so the two do
        // not come together.
        if (!MaxLVBunusMana::OpenAndHantei()) askForReviewOnce();
        break;
    // This entry goes on into a battle, so it starts no map music, and EndIcoDrawAnime shows no
    // banner for it.
    case StartType::タイトル画面から直接戦闘の繋: icons.IcoButtonFastDraw_ReDraw(startType, 0); break;
    case StartType::このシーンから開始:
    case StartType::タイトル画面から開始:
    case StartType::ゲームオーバ画面から帰還:
        MapSelectBackBattleStage::inst->showMapAtOnce();
        icons.IcoButtonFastDraw_ReDraw(startType, 0);
        playMusic();
        break;
    default: engine::log::error("不明のタイプ:" + std::to_string(static_cast<int>(startType)));
    }
}

void MapSelectAllEventMana::EndIcoDrawAnime_NotYetIcoScale(bool isInit, StartType startType) const {
    mapSelectUIMana->MenuButton_BackAnime_Start(isInit, startType);
}

void MapSelectAllEventMana::EndIcoDrawAnime(bool isInit, StartType startType) {
    if (startType != StartType::未設定 && startType != StartType::ゲームオーバ画面を開始 &&
        startType != StartType::タイトル画面から直接戦闘の繋)
        QVRAdsMana::BannerShow();
    // A world shown at once is no entry, so the lock and the menus' fade are left alone.
    if (isInit) return;
    MapSelectBackBattleStage::inst->EndIcoDrawAnime(startType);
    MapSelectSceneStartAllAnimeEnd(startType);
}

void MapSelectAllEventMana::MapSelectSceneStartAllAnimeEnd(StartType startType) {
    if (startType == StartType::ゲームオーバ画面を開始) return mapSelectGameOverMana->GameOverWindowStart();
    if (startType == StartType::ゲームオーバ画面から帰還) mapSelectGameOverMana->MapSelectStartFromGameOver();
    SetAvailableMSMSC_True(kOwnLock);
    // Offered only after the lock is released, and not on the way back from a battle or a game
    // over.
    if (startType == StartType::このシーンから開始 || startType == StartType::タイトル画面から開始)
        MainBattleMana_NormalType_Item::OfferSkillsLeft();
}
