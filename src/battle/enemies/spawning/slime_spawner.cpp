/*
 * Runs the arena on one count of slimes made, which gives each slime its serial and lets the
 * bursts grow. UPD lets the common manager take its step, then counts down to the next burst.
 * AddEne does the shared work of taking an enemy from the pool, making its record and activating
 * it; its callers only choose the entrance.
 */
#include "battle/enemies/spawning/slime_spawner.h"

#include "battle/enemies/enemy_pool.h"
#include "battle/enemies/spawning/entrances.h"
#include "battle/enemies/spawning/slime_recipe.h"
#include "battle/modes/slime_arena.h"
#include "battle/staging/common_staging.h"
#include "engine/core/clock.h"

namespace {

constexpr int kSlimesAtStart = 30;
constexpr float kBurstInterval = 0.55f;
constexpr float kShortestInterval = 0.45f;

// The emptier the field, the faster the time to the next burst runs.
float burstPace(int onField) {
    struct Band {
        int most;
        float pace;
    };
    constexpr Band kBands[] = {{40, 4.4f}, {60, 4},     {80, 3.6f},  {100, 3.2f}, {120, 2.6f},
                               {140, 2},   {160, 1.6f}, {200, 1.4f}, {220, 1.2f}};
    // The first band that fits wins, so they must stand in rising order: 40 slimes give 4.4, 41
    // give 4, and 221 fall through to 1.
    for (const Band& band : kBands) {
        if (onField <= band.most) return band.pace;
    }
    return 1;
}

int burstSize(int madeSoFar, int onField) {
    // With 1500 made and 40 on the field a burst is 12 + 3 + 2 = 17. The growth reaches its cap of
    // 10 at 8000 made.
    const int growth = madeSoFar / 1000 + (madeSoFar >= 500 ? 1 : 0) + (madeSoFar >= 1500 ? 1 : 0);
    return 12 + std::min(growth, 10) + (onField <= 40 ? 2 : onField <= 80 ? 1 : 0);
}

} // namespace

void EnemyMana_SlimeTougizyouType::BattleInit() {
    for (int i = 0; i < kSlimesAtStart; ++i) {
        if (EnemyOneMana* slime = AddEne()) entrance::placeAtStart(*slime);
    }
}

void EnemyMana_SlimeTougizyouType::UPD() {
    if (BattleAnimeMana_CommonType::IsEnemyAndPlayer_UpdPause()) return;
    _EnemyMana_CommonType->UPD_CommonParent(engine::deltaTime());
    // That step may have broken the sword.
    if (BattleAnimeMana_CommonType::IsEnemyAndPlayer_UpdPause()) return;

    const int onField = _EnemyMana_CommonType->enemyActiveTimes;
    addEnemyTimer -= engine::deltaTime() * burstPace(onField);
    if (addEnemyTimer > 0) return;
    // Up to 0.1 of overshoot is carried over: -0.04 leaves 0.51, but -0.3 leaves 0.45, so a long
    // frame cannot pile up bursts.
    addEnemyTimer = std::max(addEnemyTimer + kBurstInterval, kShortestInterval);
    for (int left = burstSize(_MainBattleMana->addEnemyTimes, onField); left > 0; --left)
        AddEne_OutMap();
}

void EnemyMana_SlimeTougizyouType::FUPD() {
    if (!BattleAnimeMana_CommonType::IsEnemyAndPlayer_UpdPause())
        _EnemyMana_CommonType->FUPD_CommonParent(engine::kFixedStep);
}

void EnemyMana_SlimeTougizyouType::AddEne_OutMap() {
    if (EnemyOneMana* slime = AddEne()) entrance::bringIn(*slime);
}

EnemyOneMana* EnemyMana_SlimeTougizyouType::AddEne() {
    EnemyOneMana* slime = _EnemyMana_CommonType->GetEneFromPool();
    // Leaving before the count goes up means that an empty pool uses up no serial number.
    if (!slime) return nullptr;
    const int serial = _MainBattleMana->addEnemyTimes++;
    const int colorType = slimeRecipe::drawColorType(serial);
    _MainBattleMana->onColorType.insert(colorType);

    const EnemyData_DatabaseOne& kind =
        *enemyTypeList.at(static_cast<std::size_t>(slimeRecipe::sizeOf(serial)));
    records_[slime] = slimeRecipe::MakeAllOneEnemy(serial, kind, colorType);
    _EnemyMana_CommonType->SetEnemyActiveAndLifeList(*slime, records_[slime]);
    return slime;
}
