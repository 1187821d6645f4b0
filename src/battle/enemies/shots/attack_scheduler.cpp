/*
 * Turns passing time into ranged attacks. UPD steps the shots, recounts the shooters about once a
 * second to set the timers' rates, and runs the timers in coarser steps; a timer past its interval
 * looks for an enemy that can start. EnemyATK later hands that enemy to the launcher. BattleInit
 * must come first, because the timers are built from the enemy pool's list of kinds.
 */
#include "battle/enemies/shots/attack_scheduler.h"

#include "battle/difficulty.h"
#include "battle/enemies/enemy_pool.h"
#include "battle/enemies/shots/launcher.h"
#include "battle/enemies/spawning/spawn_queues.h"
#include "battle/modes/dispatcher.h"
#include "battle/staging/common_staging.h"
#include "data/enemies/battle_data.h"
#include "data/enemies/enemy_instance.h"
#include "data/rules/battle_rules.h"
#include "engine/core/clock.h"
#include "map/map_facade.h"
#include "map/route/node.h"
#include "shell/util/random.h"

namespace {

// Seconds between recounts, between runs of the timers, and until a timer that found nobody tries again.
constexpr float kRecountInterval = 1;
constexpr float kTimerInterval = 0.1f;
constexpr float kRetry = 0.25f;
// Holds the timers back until the first recount.
constexpr float kNotYet = -99;

// Divides as floats, so that counts aren't truncated, and gives 0 for an empty whole, such as a
// field without enemies.
template <class Number>
float ratio(Number part, Number whole) {
    return whole == 0 ? 0 : static_cast<float>(part) / static_cast<float>(whole);
}

} // namespace

void EnemyAttackMana::BattleInit(const BattleData_OnPlayerData& battleData) {
    setUp(MapSelectMediator::GetInfo(battleData.MapInfoUID)->GetMapBattleLV());
}

void EnemyAttackMana::BattleInit() {
    setUp(0);
}

void EnemyAttackMana::setUp(int level) {
    eneAtkMinInterval = GameConst_Battle::MapLV_EneAtkMinInterval(static_cast<float>(level));
    EneAtkMaxInterval = GameConst_Battle::MapLV_EneAtkMaxInterval(static_cast<float>(level));
    MapLV_BulletSpeed_s = GameConst_Battle::MapLV_EneAtkBulletSpeed(static_cast<float>(level));
    fieldTimer_ = {engine::random().range(0.0f, eneAtkMinInterval)};
    addCheckTime = 0;
    eneTypeSumTime = kNotYet;

    atkEnemyTypeList.clear();
    for (const EnemyData_DatabaseOne* kind : EnemyMana_CommonType::inst->enemyTypeList) {
        if (!kind->IsLongATKOK()) continue;
        // With a chance of 0.1 a kind may start with up to three quarters of the shortest interval
        // behind it, otherwise with up to a quarter. The spread keeps the timers from coming due
        // together.
        const float headStart = QVRRandom::chance(0.1f) ? 0.75f : 0.25f;
        atkEnemyTypeList.push_back({kind, {engine::random().range(0.0f, headStart * eneAtkMinInterval)}});
    }
}

void EnemyAttackMana::UPD() {
    if (BattleAnimeMana_CommonType::IsEnemyAndPlayer_UpdPause()) return;
    EnemySkill_Attack11_One::UPDMana();

    addCheckTime += engine::deltaTime();
    if (addCheckTime > kRecountInterval) {
        addCheckTime = 0;
        // Lifts the sum from kNotYet at the first recount; a sum of 0 or more stays as it is.
        eneTypeSumTime = std::max(eneTypeSumTime, 0.0f);
        // An empty field also skips the timers for this frame, and the old rates stay.
        if (EnemyMana_CommonType::inst->enemyActiveList.empty()) return;
        recount();
    }

    eneTypeSumTime += engine::deltaTime() * StatBattleDataMana::EneAtkTime_s();
    if (eneTypeSumTime <= kTimerInterval) return;
    // The kind that the field timer started loses half its own progress, so its own timer comes
    // due later.
    if (ShootingKind* started = runTimer(fieldTimer_, EneAtkMaxInterval, nullptr)) started->timer.time /= 2;
    for (ShootingKind& shooting : atkEnemyTypeList)
        runTimer(shooting.timer, EneAtkMaxInterval * shooting.kind->GetLongATKSetting()->interval_s,
                 shooting.kind);
    // runTimer adds this sum to each timer, so it may be cleared only after the last one has run.
    eneTypeSumTime = 0;
}

// With nothing but shooters on the field, the longest interval passes in the time of the shortest.
void EnemyAttackMana::recount() {
    const EnemyMana_CommonType& pool = *EnemyMana_CommonType::inst;
    // With intervals of 6 and 2 the gain is 2: 5 active of 10 planned give 0.05 + 0.5 * 2 + 1 =
    // 2.05, and a field of nothing but shooters runs its timer at 3.
    const float mostGain = ratio(EneAtkMaxInterval, eneAtkMinInterval) - 1;
    int shooters = 0;
    for (ShootingKind& shooting : atkEnemyTypeList) {
        const int active = pool.enemyTypeActiveTimes.valueOr(shooting.kind, 0);
        const int planned = EnemyMana_NormalType_AddMana::inst->GetAdd_EnemyTypeTimes(shooting.kind);
        shooting.timer.rate = 0.01f * static_cast<float>(active) + ratio(active, planned) * mostGain + 1;
        shooters += active;
    }
    fieldTimer_.rate = ratio(shooters, pool.enemyActiveTimes) * mostGain + 1;
}

EnemyAttackMana::ShootingKind* EnemyAttackMana::runTimer(Timer& timer, float interval,
                                                         const EnemyData_DatabaseOne* onlyKind) {
    const auto& enemies = EnemyMana_CommonType::inst->enemyActiveList;
    timer.time += eneTypeSumTime * timer.rate;
    if (timer.time <= interval || enemies.empty()) return nullptr;
    // Finding nobody costs kRetry: at interval 6, a timer at 6.1 drops to 5.85 and must pass 6
    // again. A success sets it to 0 instead.
    timer.time -= kRetry;

    // Goes once round the list from a random enemy, so that the head of the list isn't favoured.
    const auto start = static_cast<std::size_t>(QVRRandom::indexIn(enemies));
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        EnemyOneMana& enemy = *enemies[(start + i) % enemies.size()];
        const EnemyData_DatabaseOne* kind = enemy.battleAndEnemyData->baseData;
        if (!enemy.IsStartATKOK() || (onlyKind && kind != onlyKind)) continue;
        ShootingKind* shooting = find(kind);
        if (!shooting) continue;
        // The enemy is told whether its kind already has one winding up for shots with hit points.
        // Once set, the flag stays until MutekiOff or the next setUp.
        if (enemy.StartATK(shooting->mutekiOneSeigen)) shooting->mutekiOneSeigen = true;
        timer.time = 0;
        return shooting;
    }
    return nullptr;
}

// The pointer leads into the vector, so it holds only until setUp rebuilds the list.
EnemyAttackMana::ShootingKind* EnemyAttackMana::find(const EnemyData_DatabaseOne* kind) {
    const auto found = std::ranges::find(atkEnemyTypeList, kind, &ShootingKind::kind);
    return found == atkEnemyTypeList.end() ? nullptr : &*found;
}

void EnemyAttackMana::EnemyATK(const EnemyOneMana& ene, bool isMuteki) {
    enemySkill_Attack11->SkillON_Attack11(ene, isMuteki);
}

void EnemyAttackMana::MutekiOff(const EnemyData_DatabaseOne* kind) {
    if (ShootingKind* shooting = find(kind)) shooting->mutekiOneSeigen = false;
}

float EnemyAttackMana::GetMapLV_BulletSpeed_s() const {
    const float lost = 1 - MainBattleMana_CommonType::GetCurrentBattleHP_s();
    return MapLV_BulletSpeed_s * (lost * GameConst_Battle::HP0の時追加弾丸速度 + 1);
}

void EnemyAttackMana::BattleClearON() {
    EnemySkill_Attack11::AllBreak();
}

void EnemyAttackMana::BattleGameOverON() {
    EnemySkill_Attack11::AllBreak();
}

void EnemyAttackMana::BattleSceneEnd() {
    EnemySkill_Attack11_One::AllReturn();
}
