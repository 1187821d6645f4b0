/*
 * Steps the battle's actors in a fixed order, with enemy movement on the fixed step.
 */
#include "battle/modes/drivers.h"

#include "battle/enemies/shots/attack_scheduler.h"
#include "battle/modes/dispatcher.h"
#include "battle/stage/guarded_sword.h"
#include "battle/stage/hit_bursts.h"
#include "battle/staging/common_staging.h"
#include "combat/effects/banners/boundary_lines.h"
#include "combat/hero/hero.h"
#include "combat/skills/awakening.h"

void BattleUpdateMana::onFrame() {
    // The mode goes first: if it decides the battle here, the awakening below is already skipped
    // in this frame, and enemies it spawns are stepped at once.
    stepMode();
    MyMana::inst->UPD();
    stepEnemies();
    if (!BattleAnimeMana_CommonType::IsEnemyAndPlayer_UpdPause() && !MainBattleMana_CommonType::isDecided())
        MySkill_KakuseiMana::inst->UPD();
    if (hasEnemies()) EnemyAttackMana::inst->UPD();
    hitBursts_.UPD();
    guardedSword_.UPD();
    BattleKyoukaiLineMana::inst->UPD();
}

void BattleUpdateMana::onFixedStep() {
    MyMana::inst->FUPD();
    moveEnemies();
}
