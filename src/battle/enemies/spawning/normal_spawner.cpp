/*
 * Feeds the battle from three queues and advances the enemies in play. AddEne picks the queue,
 * spawnFrom turns one of its entries into a pooled enemy, and the caller then places that enemy
 * through the entrance functions. BattleInit places the starters at once but only stores the
 * number of the first group, which UPD lets in one at a time. UPD and FUPD both do nothing during
 * a pause and share stopUPDTimer, which UPD alone runs down.
 */
#include "battle/enemies/spawning/normal_spawner.h"

#include "battle/enemies/enemy_pool.h"
#include "battle/enemies/spawning/entrances.h"
#include "battle/modes/dispatcher.h"
#include "battle/modes/normal_battle.h"
#include "battle/staging/common_staging.h"
#include "data/enemies/battle_data.h"
#include "data/enemies/enemy_instance.h"
#include "engine/core/clock.h"
#include "map/map_facade.h"
#include "map/route/node.h"

namespace {

constexpr float kFirstGroupInterval = 0.25f;
constexpr float kSlowMotion = 0.1f;
// In slow motion so many fixed steps are taken as one.
constexpr int kGatheredSteps = 5;

} // namespace

void EnemyMana_NormalType::BattleInit(const BattleData_OnPlayerData& battleData) {
    _EnemyMana_CommonType->AllForceActiveOFF();
    AddEne_FirstInit(battleData.initEnemyTimes, battleData.firstEnemyTimes);
    const int level = MapSelectMediator::GetInfo(battleData.MapInfoUID)->GetMapBattleLV();
    // The pace shortens the interval within the first group: above level 45, 0.25 s become about
    // 0.24.
    enemyAddTime_xs = level <= 30 ? 1 : level <= 45 ? 1.025f : 1.05f;
}

void EnemyMana_NormalType::AddEne_FirstInit(int initEnemyTimes, int firstGroup) {
    firstEnemyTimes = firstGroup;
    for (int i = 0; i < initEnemyTimes; ++i) {
        EnemyOneMana* enemy = AddEne();
        if (!enemy) return;
        entrance::placeAtStart(*enemy);
    }
}

void EnemyMana_NormalType::UPD() {
    if (BattleAnimeMana_CommonType::IsEnemyAndPlayer_UpdPause()) return;
    float elapsed = engine::deltaTime();
    if (stopUPDTimer > 0) {
        // The timer runs on unslowed time: a slow motion of 2 s lasts 2 s, in which the enemies
        // live through 0.2 s.
        stopUPDTimer -= elapsed;
        elapsed *= kSlowMotion;
    }
    _EnemyMana_CommonType->UPD_CommonParent(elapsed);

    if (firstEnemyTimes <= 0) return;
    firstEnemyTimesTimer -= elapsed * enemyAddTime_xs;
    if (firstEnemyTimesTimer > 0) return;
    firstEnemyTimesTimer = kFirstGroupInterval;
    --firstEnemyTimes;
    AddEne_OutMap();
}

void EnemyMana_NormalType::FUPD() {
    if (BattleAnimeMana_CommonType::IsEnemyAndPlayer_UpdPause()) return;
    if (stopUPDTimer <= 0) return _EnemyMana_CommonType->FUPD_CommonParent(engine::kFixedStep);
    // Each step adds a tenth of its length, and every fifth hands over the sum, half a step. The
    // enemies get the same total time in a fifth of the calls.
    slowTime_ += kSlowMotion * engine::kFixedStep;
    if (++slowSteps_ % kGatheredSteps == 0)
        _EnemyMana_CommonType->FUPD_CommonParent(std::exchange(slowTime_, 0.0f));
}

void EnemyMana_NormalType::AddEne_OutMap() {
    if (EnemyOneMana* enemy = AddEne()) entrance::bringIn(*enemy);
}

bool EnemyMana_NormalType::IsNormalEnemyAllDead() {
    // This asks about the queue, not the field. spawnFrom empties it as bosses enter, so once the
    // last has come the answer is true.
    if (_EnemyMana_AddMana.battleAddBossEnemyList.empty()) return true;
    _MainBattleMana->bossStart();
    return false;
}

EnemyOneMana* EnemyMana_NormalType::AddEne() {
    if (_MainBattleMana->waveMobEnemyTimes > 0) {
        Queue& waveBosses = _EnemyMana_AddMana.battleAddWaveEnemyList;
        EnemyOneMana* enemy = spawnFrom(waveBosses, waveBosses.begin());
        // Counted only on success, so a wave boss that got no enemy from the pool is tried again.
        if (enemy) --_MainBattleMana->waveMobEnemyTimes;
        return enemy;
    }
    if (MainBattleMana_CommonType::IsBossNow()) {
        Queue& lastBosses = _EnemyMana_AddMana.battleAddBossEnemyList;
        return spawnFrom(lastBosses, lastBosses.begin());
    }
    return spawnFrom(_EnemyMana_AddMana.battleAddEnemyList, nextNormalEnemy());
}

// A kind that has as many on the field as its row allows lets another go first.
EnemyMana_NormalType::Queue::iterator EnemyMana_NormalType::nextNormalEnemy() {
    Queue& queue = _EnemyMana_AddMana.battleAddEnemyList;
    if (queue.empty()) return queue.end();
    const EnemyData_DatabaseOne* kind = queue.front()->baseData;
    const int limit = kind->parame.ER_Max;
    // A limit of zero or less means none. With a limit of 2, two of kind A on the field and a
    // queue of A, A, B, the search below finds B; with only A queued it finds nothing, and no
    // enemy comes.
    if (limit <= 0 || _EnemyMana_CommonType->enemyTypeActiveTimes.valueOr(kind, 0) < limit)
        return queue.begin();
    return std::ranges::find_if(queue, [kind](const auto* entry) { return entry->baseData != kind; });
}

EnemyOneMana* EnemyMana_NormalType::spawnFrom(Queue& queue, Queue::iterator entry) {
    if (entry == queue.end()) return nullptr;
    EnemyOneMana* enemy = _EnemyMana_CommonType->GetEneFromPool();
    // The entry stays queued when the pool gives no enemy. The erase comes last because it
    // invalidates the iterator that is read just before it.
    if (!enemy) return nullptr;
    ++_MainBattleMana->addEnemyTimes;
    _EnemyMana_CommonType->SetEnemyActiveAndLifeList(*enemy, **entry);
    queue.erase(entry);
    return enemy;
}
