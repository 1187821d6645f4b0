/*
 * Runs a normal battle from set-up to its one decision. UPD looks at the kills a few times a
 * second, spawns what the pacing allows and speeds enemies up, while DeadEnemy_CommonChild counts
 * the kills and collects the loot. The number left, clearEnemyDeadTimes less enemyDeadTimes,
 * drives the waves, the counter on the HUD and the clear; a broken sword leads to the game over.
 * Both endings test isDecided() first, so whichever comes first shuts out the other and its own
 * repeat.
 */
#include "battle/modes/normal_battle.h"

#include "battle/battle_screen.h"
#include "battle/enemies/enemy_pool.h"
#include "battle/enemies/shots/attack_scheduler.h"
#include "battle/enemies/spawning/normal_spawner.h"
#include "battle/hud/header.h"
#include "battle/modes/dispatcher.h"
#include "battle/results/clear_summary.h"
#include "battle/results/clear_window.h"
#include "battle/stage/guarded_sword.h"
#include "battle/staging/normal_staging.h"
#include "battle/staging/title_banner.h"
#include "combat/effects/banners/boss_warning.h"
#include "combat/effects/battle_effects.h"
#include "data/enemies/battle_data.h"
#include "data/enemies/enemy_instance.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "map/map_facade.h"
#include "map/route/group.h"
#include "map/route/node.h"
#include "save/battle_stats.h"
#include "save/play_events.h"
#include "save/player_state.h"
#include "shell/audio/music.h"
#include "shell/camera/screen_fitting.h"
#include "shell/util/log.h"

#include <algorithm>

using Common = MainBattleMana_CommonType;

namespace {

// Kills within one interval are seen as a single change, which may cross more than one wave
// trigger.
constexpr float kObserverSeconds = 0.2f;
// Nothing spawns under the boss warning, and the music takes as long to come in.
constexpr float kBossWarningSeconds = 3.4f;
constexpr int kFewestForSpeedUp = 10;
constexpr int kMostCoinEffects = 5;

const MapInfoOne_OPD& nodeOf(const BattleData_OnPlayerData& battle) {
    return *MapSelectMediator::GetInfo(battle.MapInfoUID);
}

} // namespace

void MainBattleMana_NormalType::BattleManaInit_ParentAnime(BattleData_OnPlayerData& battleData) {
    EnemyMana_NormalType_AddMana& queues = _EnemyMana->_EnemyMana_AddMana;
    // The queues are filled first, because readyWaves counts them and the enemy pool takes its
    // types from them. A pointer to battleData is kept below, so it has to outlive the battle.
    queues.MakeAllPlayEnemyDataAndItemSet_WhenBattleStart(battleData);
    Common::inst->BattleManaInit_Common(Common::ActiveBattleType::Normal);
    currentBattleData = &battleData;
    StagePlayTime = 0;
    readyWaves();

    readySword(DataVI38W::GetBattleNow_HP_s());
    battleMainUI->BattleInit_NormalType();
    GameDataMana::BattleInit_NormalType(battleData.MapInfoUID);
    battleAnimeMana->BattleInit();
    itemClass.SetDataReset();

    readyHeroAndCamera();
    EnemyMana_CommonType::inst->BattleInit(queues.enemyTypeList);
    _EnemyMana->BattleInit(battleData);
    EnemyAttackMana::inst->BattleInit(battleData);
    readySkills();
}

void MainBattleMana_NormalType::readyWaves() {
    const BattleData_DatabaseOne& group = *currentBattleData->baseData;
    pacing_.start({group.EneAddTime1, group.EneAddTimes1}, {group.EneAddTime2, group.EneAddTimes2},
                  nodeOf(*currentBattleData).GetMapBattleLV());
    clearEnemyDeadTimes = _EnemyMana->_EnemyMana_AddMana.GetLeftNormalEnemyAndWaveBossTimes();
    observerEnemyDeadTempLeft = -1;
    currentWave = waveMobEnemyTimes = 0;
    aimAtNextWave();
    // enemiesLeft() would not do here: readySword has yet to zero the kills of the last battle.
    battleMainUI->setEnemyTimes(clearEnemyDeadTimes);
}

void MainBattleMana_NormalType::BattleAnimeManaStart() {
    battleAnimeMana->BattleAnimeStart(true);
    AudioMana_BGM::BGM_Battle1();
    // A sword that enters with no hit points loses at once. This follows the battle music, so that
    // the game over's music is the last one started.
    if (IsHP0_CommonChild()) BattleGameOverON();
}

void MainBattleMana_NormalType::UPD() {
    if (BattleAnimeMana_CommonType::IsEnemyAndPlayer_UpdPause()) return;
    const float dt = engine::deltaTime();
    countPlayTime(StagePlayTime);

    observerEnemyDeadTimer -= dt;
    if (observerEnemyDeadTimer <= 0) {
        observerEnemyDeadTimer = kObserverSeconds;
        observeKills();
    }
    // The timer holds back spawning alone; kills are still observed and the speed-up still runs.
    if (enemyAddPauseTimer > 0) {
        enemyAddPauseTimer -= dt;
    } else {
        spawn(dt);
    }
    speedEnemiesUp(dt);
}

void MainBattleMana_NormalType::observeKills() {
    const int left = enemiesLeft();
    // Stores the new count and compares it with the old one. The -1 set at the start of a phase
    // differs from any count of zero or more, so the first look is treated as a change.
    if (std::exchange(observerEnemyDeadTempLeft, left) == left) {
        if (isWaveOverdue()) NextWave();
        return;
    }
    battleMainUI->setEnemyTimes(left);
    // A trigger of 30 fires when the count drops from 31 to 28. If the following trigger is 29, it
    // has been passed too, but one look starts one wave; the second waits for the next kill or an
    // empty field.
    if (nextWaveEnemyTimes >= left) NextWave();
    if (left <= 0 && _EnemyMana->IsNormalEnemyAllDead()) BattleClearON();
}

// With the field empty no kill can come to set the wave off: one blow may have crossed two triggers, or only
// wave bosses may be left while the trigger lies below their number.
bool MainBattleMana_NormalType::isWaveOverdue() const {
    if (currentWave >= currentBattleData->GetWeveTimes() || Common::IsBossNow()) return false;
    // Say 7 wave bosses are left, no normal enemies, and the trigger is 5: the count stays at 7
    // until a wave releases bosses, so running out of normal enemies has to start the wave.
    return EnemyMana_CommonType::inst->enemyActiveTimes == 0 &&
           (nextWaveEnemyTimes >= enemiesLeft() ||
            _EnemyMana->_EnemyMana_AddMana.GetLeftNormalEnemyTimes() == 0);
}

void MainBattleMana_NormalType::NextWave() {
    // Raised before aimAtNextWave, which uses it as an index: once the first wave starts,
    // triggers[1] is the one to wait for.
    ++currentWave;
    aimAtNextWave();
    BattleAnimeMana_CommonType::inst->_MapStartTitleAnime->StartAnimeLeftEnemyTimes(enemiesLeft());
    pacing_.hurry();

    const EnemyMana_NormalType_AddMana& queues = _EnemyMana->_EnemyMana_AddMana;
    const int waves = currentBattleData->GetWeveTimes();
    // With 4 waves and 10 wave bosses, waves 1 to 3 may each release toInt(2.5), and the fourth
    // takes all that are still queued, so rounding strands none. With 0 waves the first branch is
    // taken, which avoids the division.
    waveMobEnemyTimes = currentWave >= waves
                            ? queues.GetLeftWaveEnemyTimes()
                            : engine::toInt(1 / static_cast<float>(waves) *
                                            static_cast<float>(queues.battleAddWaveBossTimes));
}

void MainBattleMana_NormalType::aimAtNextWave() {
    const std::vector<int>& triggers = currentBattleData->nextWaveEnemyTimesList;
    const auto wave = static_cast<std::size_t>(currentWave);
    nextWaveEnemyTimes = wave < triggers.size() ? triggers[wave] : -1;
}

void MainBattleMana_NormalType::spawn(float dt) {
    const int count =
        pacing_.step(dt, {
                             .spawned = addEnemyTimes,
                             .total = clearEnemyDeadTimes,
                             .leftAtNextWave = nextWaveEnemyTimes,
                             .active = EnemyMana_CommonType::inst->enemyActiveTimes,
                             .waveBossesQueued = _EnemyMana->_EnemyMana_AddMana.GetLeftWaveEnemyTimes(),
                             .bossPhase = Common::IsBossNow(),
                         });
    for (int i = 0; i < count; ++i)
        _EnemyMana->AddEne_OutMap();
}

void MainBattleMana_NormalType::speedEnemiesUp(float dt) {
    const BattleData_OnPlayerData& battle = *currentBattleData;
    if (battle.enemySpeedX_Time <= 0) return;
    enemySpeedX_Time += dt;
    if (enemySpeedX_Time <= battle.enemySpeedX_Time) return;
    // Restarts even when the field holds too few enemies, so a missed speed-up waits out another
    // full interval.
    enemySpeedX_Time = 0;

    const auto& enemies = EnemyMana_CommonType::inst->enemyActiveList;
    // Caps the draws below: a setting of 20 with 12 enemies makes 12 draws. An enemy can be drawn
    // twice and is then sped up twice.
    const auto count = static_cast<int>(enemies.size());
    if (count < kFewestForSpeedUp) return;
    // The newest enemy is never drawn.
    for (int i = 0; i < std::min(battle.enemySpeedX_EnemyTimes, count); ++i)
        enemies[engine::random().range(0, count - 1)]->UpSpeed(battle.enemySpeedX_Speedx);
}

void MainBattleMana_NormalType::bossStart() {
    Common::OnBossNow();
    waveMobEnemyTimes = 0;
    // Makes the next look count as a change, even if the number left equals the one last shown.
    observerEnemyDeadTempLeft = -1;
    // The kills carry over, so the goal becomes the whole battle's: with 50 killed and a sum of
    // 53, enemiesLeft() gives 3.
    clearEnemyDeadTimes = _EnemyMana->_EnemyMana_AddMana.battleAddSumTimes;
    battleMainUI->setEnemyTimes(enemiesLeft());
    battleAnimeMana->warningTextAnime->WarningStart();
    enemyAddPauseTimer = kBossWarningSeconds;

    const MapInfoOne_OPD& info = nodeOf(*currentBattleData);
    if (info.IsLastInGroup() && MapSelectMediator::IsBonusWorld(info.groupOPD->worldType)) {
        AudioMana_BGM::BGM_Battle_Boss2(kBossWarningSeconds);
    } else {
        AudioMana_BGM::BGM_Battle2(kBossWarningSeconds);
    }
}

void MainBattleMana_NormalType::DeadEnemy_CommonChild(EnemyOneMana& enemy) {
    const EnemyData_OnPlayerData& carried = *enemy.battleAndEnemyData;
    const engine::Vec2 place = enemy.node().position();
    if (carried.getBattleRewardOne) {
        itemClass.GetItemON_WhenEnemyDead(*carried.getBattleRewardOne, currentBattleData->MapInfoUID);
        battleMainUI->setItemTimes(itemClass.GetItemSlotTimes());
        BattleEffectMana::inst->effectStart_takarabako(place);
    }
    if (carried.getBattleCoin > 0) collectCoins(carried.getBattleCoin, place);
    // Just the count is raised here; observeKills acts on it later, so no wave or clear is started
    // from inside an enemy's death.
    ++enemyDeadTimes;
}

void MainBattleMana_NormalType::collectCoins(int coins, engine::Vec2 place) {
    itemClass.GetCoinON_WhenEnemyDead(coins);
    battleMainUI->SetCoin(itemClass.GetCoin());
    if (ScreenMana::Quality > 1) return;
    // 2 coins give 2 effects, 3 give 2, 10 give 4, and 15 or more give 5.
    const int effects = std::min(coins > 2 ? coins / 5 + 2 : coins, kMostCoinEffects);
    for (int i = 0; i < effects; ++i)
        BattleEffectMana::inst->effectStart_coin(place);
}

void MainBattleMana_NormalType::onSwordHurt() {
    DataVI38W::MiddleBattle_HP_s(HP / HPM);
}

void MainBattleMana_NormalType::BattleClearON() {
    if (Common::isDecided()) return;
    stopAsCleared();
    ++battlesWon;

    const int MapInfoUID = currentBattleData->MapInfoUID;
    // Adds the bonuses before the route map hears of the clear, because they depend on the node's
    // clearTimes() being 0. The payment below needs the finished list.
    itemClass.BattleClearON_Set(MapInfoUID, Common::inst->DamageHP);
    StageClearUI_InfoMatme::BattleClearInit(HP, HPM);
    MapSelectMediator::StageClear_NormalBattleType(MapInfoUID);
    PlayDataManaAllMediator::StageClearData_NormalBattleType(MapInfoUID, HP / HPM);
    itemClass.BattleClearON_Get_Item_Coin();
    battleAnimeMana->StartClaerAnimeStart([this] { battleMainUI->stageClearUI->OpenAnimeStart(); });
}

void MainBattleMana_NormalType::ClearWindowClose() {
    // The rewards were paid in BattleClearON, so the list can go; closing the window pays nothing
    // more.
    itemClass.SetDataReset();
    PlayDataManaAllMediator::StageClearData2End_NormalBattleType(currentBattleData->MapInfoUID);
    battleAnimeMana->ClearWindowCloseAnimeSet();
    battleMainUI->stageClearUI->node().setActive(false);
    BattleAnimeMana_CommonType::inst->BattleEnd(BattleEndType::NormalBattle_Clear);
}

void MainBattleMana_NormalType::BattleGameOverON() {
    if (Common::isDecided()) return;
    AudioMana_BGM::BGM_BattleGameOver();
    QVRLog::Log("バトルシーン - ゲームオーバー処理");
    BattleAnimeMana_CommonType::SetEnemyAndPlayer_UpdPause(true);
    Common::OnGameOverNow();
    ++battlesLost;

    EnemyAttackMana::inst->BattleGameOverON();
    itemClass.BattleGameOver();
    MapSelectMediator::GameOver();
    PlayDataManaAllMediator::GameOverData(HP / HPM);
    battleAnimeMana->GameOverAnimeStart();
}

void MainBattleMana_NormalType::Debug_DirectMapSelect() {
    if (Common::isDecided()) return;
    BattleClearON();
    ClearWindowClose();
}

void MainBattleMana_NormalType::Debug_HP0_Child() {
    if (Common::isDecided()) return;
    // Set directly rather than through the damage path, so nothing is rolled and DamageHP keeps
    // its total.
    HP = 0;
    battleAnimeMana->GameOverAnimeInit();
    mapSordObj->init(1);
    mapSordObj->HIT(0);
    BattleGameOverON();
}

void MainBattleMana_NormalType::Debug_EneAllAttack() {
    for (EnemyOneMana* enemy : EnemyMana_CommonType::inst->GetEnemyOneList_LifeOn())
        enemy->Damage(enemy->hpm * 0.25 + 10, true);
}

void MainBattleMana_NormalType::Debug_Reset() {
    if (Common::isDecided()) return;
    BattleManaEnd();
    // Handed over before the set-up, in which readySword starts from the share that DataVI38W
    // returns.
    DataVI38W::EndBattle_HP_s(HP / HPM);
    BattleManaInit_ParentAnime(*currentBattleData);
    BattleAnimeManaStart();
}
