/*
 * Turns hits into their results: draws the random factors, has hitFormula work out damage and
 * velocity, and passes both to the enemy together with the number on screen. The sword's critical
 * is drawn once, when the hit window opens, and comes back as an argument with each contact. Sword
 * hits deal their damage before the knock-back, whose formula depends on whether the enemy died;
 * skill hits set the knock-back first. The meteor and the barrier walk the enemies themselves,
 * while the other hits are given theirs.
 */
#include "combat/hits.h"

#include "battle/difficulty.h"
#include "battle/enemies/enemy_pool.h"
#include "battle/hud/battle_log.h"
#include "battle/stage/hit_bursts.h"
#include "combat/effects/battle_effects.h"
#include "combat/effects/damage_numbers.h"
#include "combat/hit_formulas.h"
#include "combat/skills/awakening.h"
#include "save/battle_stats.h"
#include "shell/audio/sound_effects.h"
#include "shell/camera/battle_camera.h"
#include "shell/util/random.h"

using engine::Vec2;

namespace {

// The share of its velocity that an enemy keeps through a hit, and through a blast.
constexpr float kKeptThroughHit = 0.1f;
constexpr float kKeptThroughBlast = 0.01f;

constexpr float kHitShake = 0.14f;
constexpr float kCriticalShake = 0.2f;
constexpr float kMeteorShake = 3;
// The camera all but stops at a hit, which gives the blow its weight.
constexpr float kHitCameraSpeed = 0.09f;
constexpr float kHitCameraSeconds = 0.2f;

// Each call draws anew, so two effects vary together only where they share one result.
float rollAboutOne() {
    return engine::random().range(0.9f, 1.1f);
}

// Draws from cosmeticRandom, so that placing a number uses up none of the draws that decide damage
// and knock-back.
Vec2 DamageTextPos(const EnemyOneMana& enemy) {
    engine::Random& random = engine::cosmeticRandom();
    // The spread grows slowly with the enemy: a width of 200 gives a factor of 200 * 0.015 + 9 =
    // 12.
    const float aside =
        QVRRandom::plusMinus_range_base0(0.5f, 0.5f, random) * (enemy.enemySizeW * 0.015f + 9);
    const float above = QVRRandom::plusMinus_range_base0(0.4f, 0.6f, random) * 5 + enemy.enemySizeH + 14;
    return enemy.TF.position() + Vec2(aside, above);
}

void showDamage(EnemyOneMana& enemy, double damage, float scale, float speed = 1) {
    DamegeText* number = BattleEffectMana::inst->effectNumMama->OnDamegeText(
        damage, DamageTextPos(enemy), EffectNumMana::kDamage, scale, speed);
    // There may be no number to show, so the pointer is checked before it is tied to the enemy.
    if (number) number->setTrackTF(&enemy.TF);
}

// Softens the roll for the eye: 0.9 becomes 0.93 and 1.1 becomes 1.07.
float numberScale(float roll) {
    return 0.7f * roll + 0.3f;
}

void knockBack(EnemyOneMana& enemy, Vec2 velocity, float kept) {
    enemy.SetAtkKnockBack(velocity.x, velocity.y, kept);
}

void dealSwordDamage(EnemyOneMana& enemy, double damage, Vec2 from) {
    constexpr float kWobble = 0.04f;
    hitFormula::SwordBlow blow{};
    blow.from = from;
    blow.enemy = enemy.TF.position();
    // Must come before swordKnockBack, which reads `killed` from the blow.
    blow.killed = enemy.Damage(damage, true);
    blow.wobble.x = engine::random().range(-kWobble, kWobble);
    blow.wobble.y = engine::random().range(-kWobble, kWobble);
    // In percent of the hero's own strength: a stat of 100 with a roll of 1.1 gives 110.
    blow.power = rollAboutOne() * GameDataMana::inst->enemy_huttobasu;
    blow.lift = QVRRandom::plusMinus_range_base1(0.1f, 0.1f);
    knockBack(enemy, hitFormula::swordKnockBack(blow), kKeptThroughHit);
}

// Skills deal one more or less at random.
void dealSkillDamage(EnemyOneMana& enemy, double damage, float scale = 1) {
    // Drawn before the number is shown, so that the screen and the enemy get the same amount.
    damage += engine::random().range(-1, 2);
    showDamage(enemy, damage, scale);
    enemy.Damage(damage, false);
}

} // namespace

void ColliderFuncMyMana::EneHitColliderStart() {
    const BattleStats& stats = *GameDataMana::inst;
    // The two chances add up to one draw for the whole window. Assigning the result directly also
    // clears what an earlier swing left.
    isCriticalCollider = QVRRandom::chance(stats.critical_s + StatBattleDataMana::AddCritical_s());
    if (!isCriticalCollider) return;

    BattlePlayerLogMana::inst->AddOtherLog(BattlePlayerLogMana::Other::Critical);
    // A second draw, made only on a critical. When it succeeds, every skill gauge gains the same
    // share.
    if (QVRRandom::chance(stats.skilTimeTansyukuFromCritikal_s_MaxOnly)) {
        MySkill_KakuseiMana::inst->AddAllSkillPlus(stats.skilTimeTansyukuFromCritikal_power);
        BattlePlayerLogMana::inst->AddOtherLog(BattlePlayerLogMana::Other::SkillTimeDown);
    }
    AudioMana_Sound::Sound_Player_Critical();
}

void ColliderFuncMyMana::eneHitFunc(EnemyOneMana& enemyC, bool critical) const {
    // One roll sets both the damage and the size of its number, so a larger number means a
    // stronger hit. A critical with a roll of 1.1 is shown at 1.07 * 2 = 2.14. The knock-back
    // draws its own roll.
    const float roll = rollAboutOne();
    const double damage =
        hitFormula::swordDamage(*GameDataMana::inst, roll, critical, MySkill_KakuseiMana::IsKakusei());
    enemyDamageEffectMana->EffectStart(enemyC, critical);
    showDamage(enemyC, damage, numberScale(roll) * (critical ? 2.0f : 1.0f), critical ? 0.75f : 1);
    dealSwordDamage(enemyC, damage, kougekiHaniTF->worldPosition());

    GameBattleCamera::inst->JobYure(critical ? kCriticalShake : kHitShake);
    GameBattleCamera::inst->SetScrollSpeed(kHitCameraSeconds, kHitCameraSpeed);
}

// Any `num` other than 1 takes the first sword's attack. The roll changes only the number's size,
// as the damage is the plain stat, and the camera is left alone.
void ColliderFuncMyMana::eneHitFuncAuto(EnemyOneMana& enemyC, int num) const {
    const double damage = num == 1 ? GameDataMana::inst->kageKen2ATK : GameDataMana::inst->kageKen1ATK;
    const float scale = numberScale(rollAboutOne());
    enemyDamageEffectMana->EffectStart(enemyC, false);
    showDamage(enemyC, damage, scale);
    dealSwordDamage(enemyC, damage, kougekiHaniTF->worldPosition());
}

void ColliderFuncMyMana::GeneralSkillATK(EnemyOneMana& enemyC, double dame, float powerX_s, float powerY_s,
                                         float damaeText_s) {
    // One roll for both axes, so that it changes the strength of the throw and not its direction.
    const Vec2 power = Vec2(powerX_s, powerY_s) * rollAboutOne();
    knockBack(enemyC, hitFormula::skillKnockBack(enemyC.TF.position()) * power, kKeptThroughHit);
    dealSkillDamage(enemyC, dame, damaeText_s);
}

void ColliderFuncMyMana::LockDamage(EnemyOneMana& enemyC, double dame, bool last, float nockPower_s) {
    if (last) {
        // The lock has to go before the push and the damage below, or the last hit could neither
        // throw the enemy nor kill it.
        enemyC.DamageLockOFF();
        const float power = rollAboutOne() * nockPower_s;
        knockBack(enemyC, hitFormula::finisherKnockBack(enemyC.TF.position()) * power, kKeptThroughHit);
    } else {
        enemyC.DamageLockON();
        enemyC.SetZure();
    }
    dealSkillDamage(enemyC, dame);
}

void ColliderFuncMyMana::meteoSordHit(Vec2 tyusin, double dameMax, float hitRange) {
    for (EnemyOneMana* enemy : EnemyMana_CommonType::inst->GetEnemyLifeList()) {
        const Vec2 feet = enemy->TF.position();
        const std::optional<float> share = hitFormula::meteorShare(tyusin, feet, hitRange);
        // No share means outside the ellipse; an enemy that is no longer alive is neither pushed
        // nor damaged.
        if (!share || !enemy->IsLIFE()) continue;

        Vec2 velocity = hitFormula::meteorKnockBack(tyusin, feet, *share) * rollAboutOne();
        // Only the height gets this second draw, so the upward part varies from 0.9 to 1.1 * 1.2 =
        // 1.32 times its formula.
        velocity.y *= engine::random().range(1.0f, 1.2f);
        knockBack(*enemy, velocity, kKeptThroughBlast);
        dealSkillDamage(*enemy, hitFormula::meteorDamage(dameMax, *share));
    }
    // Outside the loop: one shake for each impact, even if it hit nobody.
    GameBattleCamera::inst->JobYure(kMeteorShake);
}

void ColliderFuncMyMana::baria(float skillpoewr) {
    for (EnemyOneMana* enemy : EnemyMana_CommonType::inst->GetEnemyOneList_LifeOn()) {
        // Drawn for each enemy, so that a crowd doesn't fly off as one block.
        const float power = rollAboutOne() * skillpoewr;
        knockBack(*enemy, hitFormula::barrierKnockBack(enemy->TF.position()) * power, kKeptThroughBlast);
    }
}
