/*
 * Feeds the fader with requests whose callbacks close one screen and open the next behind the
 * curtain. Each change has a start half, run once the screen is black, and an end half, run when
 * the time at black is over or the curtain is gone. The halves from the title are tasks that may
 * outlast the time at black, so the end half holds the fader and, for a direct battle, polls a
 * flag that the start half sets.
 */
#include "shell/screens/transitions.h"

#include "battle/battle_screen.h"
#include "data/constants.h"
#include "debug/debug_log.h"
#include "engine/scene/node.h"
#include "engine/task/task.h"
#include "hero/hero_screen.h"
#include "map/map_facade.h"
#include "map/route/node.h"
#include "map/screen/map_screen.h"
#include "map/title/title_screen.h"
#include "online/ads/rewarded_video.h"
#include "shell/audio/music.h"
#include "shell/screens/fader.h"
#include "shell/screens/screen_switcher.h"
#include "shell/util/log.h"

#include <fmt/format.h>

using engine::Task;
using Fader = SceneTransitonAnimeMana;

namespace {

constexpr int kFirstNode = 0;
constexpr int kArenaLevel = 999;

// Tells the end half that the start half of a direct battle has finished.
bool isInitOnDirectBattle = false;

// Passes the pointer through, so a missing object costs a log line and the caller skips only the
// step that needs it.
template <class T>
T* loggedIfMissing(T* singleton, std::string_view line) {
    if (!singleton) QVRLog::Log(line);
    return singleton;
}

int levelOf(int MapInfoUID) {
    // The arena ids are settled before the lookup, so neither of them needs a map entry. Any other
    // id without an entry is logged and gets level 0.
    if (MapInfoUID == TConst::Tougizyou_Slime_MapInfoUID || MapInfoUID == TConst::Tougizyou_PVP_MapInfoUID)
        return kArenaLevel;
    const MapInfoOne_OPD* info = loggedIfMissing(MapSelectMediator::GetInfo(MapInfoUID), "null info");
    return info ? info->GetMapBaseLV(true) : 0;
}

void MapSelectScene_BattleScene_Start(int MapInfoUID) {
    auto* videos = loggedIfMissing(QVRMovieRewardMana::inst, "null QVRAD.QVRMovieRewardMana.inst");
    auto* battle = loggedIfMissing(BattleSceneMana::inst, "null BattleSceneMana.inst");
    auto* screens = loggedIfMissing(SceneManaInit::inst, "null SceneManaInit.inst");
    const int level = levelOf(MapInfoUID);

    QDEBUG_LOG(BattleStart(fmt::format("node {} level {}", MapInfoUID, level)));
    if (videos) videos->BattleStartFeedOut(level);
    AudioMana_BGM::BGMStopFead();
    if (battle) battle->SceneFeadNow(MapInfoUID);
    if (screens) {
        screens->mapSelectSceneMana->SceneEnd();
        // A town opened from the status can start the arena.
        screens->heroEditMana->SceneEnd();
    }
}

void MapSelectScene_BattleScene_End(int MapInfoUID) {
    if (BattleSceneMana::inst) BattleSceneMana::inst->startOpeningStaging(MapInfoUID);
}

Task<> TitleScene_MapSelectScene_Start(bool onDirectBattle) {
    AudioMana_BGM::BGMStopFead();
    // The title is held by a handle because it is destroyed once left, so it may be gone by now.
    if (TitleSceneMana* title = SceneManaInit::inst->titleSceneMana) title->SceneEnd();
    if (!onDirectBattle) co_return;

    // Cleared first, or a true left by an earlier direct battle would let the end half go on too
    // soon.
    isInitOnDirectBattle = false;
    co_await SceneManaInit::inst->mapSelectSceneMana->SceneFeadNow(
        MapSelectSceneStartType::タイトル画面から直接戦闘の繋);
    // The map has to be ready first: this reads the node's level from it and then ends its screen.
    MapSelectScene_BattleScene_Start(kFirstNode);
    isInitOnDirectBattle = true;
}

// Keeps the screen black until the next one is ready.
Task<> TitleScene_MapSelectScene_End(bool onDirectBattle) {
    // The fader has just entered the fade back with its timer at 0, so the hold keeps the curtain
    // fully black.
    Fader::FuncAsyncUPDPouseON();
    if (onDirectBattle) {
        // If the start half needs 2.35 s and the time at black is 2 s, this waits through about
        // four checks, 0.1 s apart.
        while (!isInitOnDirectBattle)
            co_await engine::wait::seconds(0.1f);
        MapSelectScene_BattleScene_End(kFirstNode);
    } else {
        co_await SceneManaInit::inst->mapSelectSceneMana->SceneFeadNow(
            MapSelectSceneStartType::タイトル画面から開始);
    }
    // Without this the curtain would stay black for good, so it must follow both branches.
    Fader::FuncAsyncUPDPouseOFF();
}

} // namespace

namespace SceneTransitonMana {

void TitleScene_MapSelectScene(bool onDirectBattle) {
    Fader::Feed({
        .startFeedTime = 0.4f,
        .f1 = [=] { engine::spawn(engine::sceneRoot(), TitleScene_MapSelectScene_Start(onDirectBattle)); },
        .matiTime = 2,
        .f2 = [=] { engine::spawn(engine::sceneRoot(), TitleScene_MapSelectScene_End(onDirectBattle)); },
        .endFeedTime = 0.4f,
        .onLoadingText = true,
    });
}

void MapSelectScene_BattleScene(int MapInfoUID) {
    // About 1.16 s in all. The start half has no waits, so no hold is needed, and the opening is
    // staged only when the curtain is gone; a direct battle stages it while still black.
    Fader::Feed({
        .startFeedTime = 0.21f,
        .f1 = [=] { MapSelectScene_BattleScene_Start(MapInfoUID); },
        .matiTime = 0.74f,
        .endFeedTime = 0.21f,
        .f3 = [=] { MapSelectScene_BattleScene_End(MapInfoUID); },
        .onLoadingText = true,
        .locksMap = true,
    });
}

void BattleScene_MapSelectScene_Start(BattleEndType t) {
    MapSelectMediator::MapSelectSceneStart(t);
}

} // namespace SceneTransitonMana
