/*
 * Carries one arena battle from its set-up to the return to the arena window. The set-up and the
 * start of the staging come first; after that UPD adds up the time and each kill raises the count
 * that is also the score. BattleClear ends the fight, stores the best score and passes on to
 * SendAndNext, which goes round through its retry until the sending succeeds. Only then does the
 * result window open, and closing it starts BattleEnd.
 */
#include "battle/modes/slime_arena.h"

#include "battle/battle_screen.h"
#include "battle/enemies/enemy_pool.h"
#include "battle/enemies/shots/attack_scheduler.h"
#include "battle/enemies/spawning/slime_spawner.h"
#include "battle/hud/header.h"
#include "battle/modes/dispatcher.h"
#include "battle/results/arena_result.h"
#include "battle/staging/arena_staging.h"
#include "data/enemies/enemy_catalog.h"
#include "online/backend/backend_client.h"
#include "save/battle_stats.h"
#include "save/player_state.h"
#include "save/save_scheduler.h"
#include "shell/audio/music.h"
#include "shell/windows/pop_windows.h"
#include "town/arena/arena_entry.h"
#include "town/arena/arena_window.h"
#include "town/hub/town_hub.h"

#include <algorithm>

using Common = MainBattleMana_CommonType;

namespace {

// Long enough for the map to have faded in.
constexpr float kBackAtArenaSeconds = 2.4f;

// The generator's nine sizes; the last six are all of the largest kind.
std::vector<const EnemyData_DatabaseOne*> slimeKinds() {
    constexpr std::size_t kSizes = 9;
    std::vector<const EnemyData_DatabaseOne*> kinds;
    for (const char* name : {"スライム小", "スライム中", "スライム大"})
        kinds.push_back(EnemyDataMana::GetEnemyFromName(name));
    // The three named sizes take places 0 to 2; resize fills places 3 to 8 with one and the same
    // pointer.
    kinds.resize(kSizes, EnemyDataMana::GetEnemyFromName("スライム特大"));
    return kinds;
}

void keepBestScore(int score) {
    using DataVI38W::OtherDictID::Slime1MyMaxRecord;
    const int best = engine::toInt(DataVI38W::GetOtherDict(Slime1MyMaxRecord));
    // The higher of the two stays: with a record of 120, a score of 80 changes nothing.
    DataVI38W::SetOtherDict(Slime1MyMaxRecord, std::max(best, score));
    DataVIroSaveMana::DataSave38();
}

} // namespace

void MainBattleMana_SlimeTougizyouType::BattleManaInit_ParentAnime() {
    Common::inst->BattleManaInit_Common(Common::ActiveBattleType::Slime);
    PlayTime = 0;
    onColorType.clear();

    readySword(1);
    battleMainUI->BattleInit_TougizyouType();
    battleMainUI->setEnemyTimes(0);
    GameDataMana::BattleInit_TougizyouType();
    _BattleAnimeMana->BattleInit();

    readyHeroAndCamera();
    // Built for the first battle only; later battles find the list filled and keep it.
    if (_EnemyMana->enemyTypeList.empty()) _EnemyMana->enemyTypeList = slimeKinds();
    EnemyMana_CommonType::Kinds kinds;
    for (const EnemyData_DatabaseOne* kind : _EnemyMana->enemyTypeList)
        kinds.insert(kind);
    EnemyMana_CommonType::inst->BattleInit(kinds);
    _EnemyMana->BattleInit();
    EnemyAttackMana::inst->BattleInit();
    readySkills();
}

void MainBattleMana_SlimeTougizyouType::BattleAnimeManaStart() {
    _BattleAnimeMana->BattleAnimeStart();
    AudioMana_BGM::BGM_Battle1();
}

void MainBattleMana_SlimeTougizyouType::UPD() {
    if (!BattleAnimeMana_CommonType::IsEnemyAndPlayer_UpdPause()) countPlayTime(PlayTime);
}

void MainBattleMana_SlimeTougizyouType::DeadEnemy_CommonChild(EnemyOneMana&) {
    battleMainUI->setEnemyTimes(++enemyDeadTimes);
}

void MainBattleMana_SlimeTougizyouType::BattleClear() {
    // The broken sword and the debug clear both end up here; a battle already decided gets no
    // second save, sending or result.
    if (Common::isDecided()) return;
    stopAsCleared();
    // Must come before the result opens, because that window compares the score with the stored
    // record to award its badge.
    keepBestScore(enemyDeadTimes);
    _BattleAnimeMana->StartClaerAnimeStart(nullptr);
    SendAndNext();
}

void MainBattleMana_SlimeTougizyouType::SendAndNext() {
    const auto showResult = [this] {
        PopWindowMediator::SousaHunouClose(true);
        battleMainUI->_SlimeTougizyouTypeClearUI->OpenAnimeStart(
            [this] { engine::spawn(*this, BattleEnd()); });
    };
    // Another try runs SendAndNext from the top, which blocks the controls again. The record is
    // already stored and is not touched.
    const auto askToRetry = [this] {
        PopWindowMediator::SousaHunouClose(true);
        showArenaNetworkError([this] { SendAndNext(); });
    };
    // Blocks the controls while the request runs. Both callbacks lift the block first, so that the
    // window they open can be used.
    PopWindowMediator::SousaHunouOpen(false);
    ZandriMana::SetToukei_Slime_Fast(showResult, askToRetry);
}

engine::Task<> MainBattleMana_SlimeTougizyouType::BattleEnd() {
    _BattleAnimeMana->ClearWindowCloseAnimeSet();
    BattleAnimeMana_CommonType::inst->BattleEnd(BattleEndType::TougizyouBattle_End);
    co_await engine::wait::seconds(kBackAtArenaSeconds);

    // Looked up after the wait, since the scene may have changed meanwhile: with no town layer, or
    // with another battle running, the arena window stays shut.
    const LayerUI_Town* town = PopWindowMana::inst->layerUI_Town;
    if (town && !BattleSceneMana::inst->activeMode()) town->_TougizyouWindow->Open(true);
}
