// An enemy's life: its coming, its steps, its attacks and its death. Being pushed about is in
// enemy_motion.cpp.
#include "battle/enemies/enemy.h"

#include "battle/contact_kinds.h"
#include "battle/difficulty.h"
#include "battle/enemies/enemy_gauge.h"
#include "battle/enemies/enemy_pool.h"
#include "battle/enemies/hit_window.h"
#include "battle/enemies/shots/attack_scheduler.h"
#include "battle/field_geometry.h"
#include "battle/modes/dispatcher.h"
#include "combat/effects/battle_effects.h"
#include "combat/effects/shadows.h"
#include "combat/effects/sprites/attack_warning.h"
#include "combat/effects/sprites/flip_books.h"
#include "combat/hits.h"
#include "combat/skills/awakening.h"
#include "data/enemies/enemy_instance.h"
#include "data/enemies/enemy_record.h"
#include "data/rules/battle_rules.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "save/battle_stats.h"
#include "shell/util/transform_extension.h"

using engine::Ease;
using engine::Vec2;
namespace tween = engine::tween;

namespace {

constexpr float kAppearSeconds = 0.3f;
constexpr float kCalmingSeconds = 0.5f;
// The least time between two strikes on the guarded sword, two hits of the hero's, and any two contacts.
constexpr float kStrikeRest = 1;
constexpr float kHitRest = 0.1f;
constexpr float kContactRest = 0.2f;
// It does not shoot from nearer than this.
constexpr float kShootingRange = 0.25f;
// Every so many attacks, the shots have hit points.
constexpr int kMutekiEvery = 4;
// A body 25 wide gets a shadow scale of 1.
constexpr float kShadowScalePerWidth = 0.04f;
constexpr float kParkedX = 10000;

// A long block is shortened, or lengthened, by the hero's knock-back power.
int drawBlocks(int planned) {
    constexpr int kLongBlock = 10;
    constexpr int kMostChange = 20;
    // A plan of 0 or less passes through unchanged; the rounding below would otherwise be free to
    // turn it into a block.
    if (planned < 1) return planned;
    const int blocks =
        engine::toInt(engine::random().range(0.9f, 1.0f) * static_cast<float>(planned) + 0.99f);
    if (blocks < kLongBlock) return blocks;
    // A power of 100 gives 1 and changes nothing; 200 gives 1.25, so 20 blocks become 16. The
    // change is held to 20 blocks either way.
    const float power = GameDataMana::inst->enemy_huttobasu * 0.01f * 0.25f + 0.75f;
    return std::clamp(engine::toInt(static_cast<float>(blocks) / power), blocks - kMostChange,
                      blocks + kMostChange);
}

// The longer a body is for its girth, the more circles cover it. Tall ones get them sooner.
int circleCount(Vec2 size, float radius) {
    struct Thresholds {
        float three, two, twoIfLarge;
    };
    constexpr float kLargeRadius = 40;
    const auto limits = size.y < size.x ? Thresholds{1.8f, 1.4f, 1.25f} : Thresholds{1.7f, 1.075f, 1.025f};
    // The length is counted in circle diameters. A body of 70 by 40 with radius 20 gives 1.75:
    // lying down that makes two circles, standing up three.
    const float length = std::max(size.x, size.y) / (radius * 2);
    if (length >= limits.three) return 3;
    return length >= (radius >= kLargeRadius ? limits.twoIfLarge : limits.two) ? 2 : 1;
}

} // namespace

// Begins a new life for a pooled object by clearing what the last death left set. It must come
// before SetInitData, which reads the data and the move stored here.
void EnemyOneMana::SetEnemy(EnemyData_OnPlayerData& data, EnemyMove& move) {
    battleAndEnemyData = &data;
    enemyMove = &move;
    TF.setActive(true);
    mySordContact_.touched = false;
    mapSordHitTimes = 0;
    isFoceAnimeing = false;
    poolReadOK = false;
    isDead = false;
    isDamageLock = false;
    // The object is used again and again, so a fresh number tells this life from the earlier ones.
    currentHashID = tempHashID++;
}

// The order matters: deriveShape measures the sprite set on the first line, and srAnime takes the
// block count that deriveStrength has just drawn.
void EnemyOneMana::SetInitData() {
    sr->sprite = battleAndEnemyData->baseData->sp();
    deriveStrength();
    srAnime.SetInitData(*this, *battleAndEnemyData, blockKnockBackTimes);
    deriveShape();
    gauge->Init(*this);

    renzokuSetNKCount = 0;
    isVecD = isNKVecD = false;
    vecD = NKVecD = {};
    mapSordContact_.touched = false;
    collider2d->setEnabled(true);
    modeStartATK = kIdle;
    atkMuteki = false;
    // A random start puts the enemies out of step, so that their shots with hit points do not all
    // fall on the same attack.
    atkTimes = engine::random().range(1, 3);

    currentPos = TF.position();
    enemyMove->SetInitData(*this, *battleAndEnemyData, srAnime);
}

void EnemyOneMana::deriveStrength() {
    const EnemyData_OnPlayerData& data = *battleAndEnemyData;
    const EnemyData_DatabaseOne& kind = *data.baseData;
    hp = hpm = kind.HP * data.GetHPM_x() * data.GetRandomPower(0.5f);
    atk = GameConst_Battle::LastATKAdjust(kind.ATK * data.GetATK_x() * data.GetRandomPower(0.25f));
    // Fast enemies wind up as much as a fifth quicker.
    atkChargeTime_s = 1 - 0.2f * engine::clamp01((kind.SPEED * data.lv_speed_x() - 100) / 200);
    knockBack = kind.NK * data.lv_knockBack_x;
    // A knock-back of 0.4 gives 0.7; the result stays between 0.5 and 1.
    renzokuSetKnockBackRecovery_s = std::clamp(knockBack * 0.5f + 0.5f, 0.5f, 1.0f);
    blockKnockBackTimes = drawBlocks(data.blcokNKTimes);
}

void EnemyOneMana::deriveShape() {
    // The scaled size is asked for once, and collider, circles, rectangle and shadow all follow
    // from that one answer.
    const Vec2 size = sr->sprite->size * battleAndEnemyData->GetSrScaleAndRand();
    collider2d->setBox(size);
    // The node's position is at the enemy's feet, so the box is raised by half its height. GetXYWH
    // and GetXYRA count on the same origin.
    collider2d->offset.y = size.y / 2;
    enemySizeW = size.x;
    enemySizeH = size.y;
    enemySizeR = (GetEnemyMinSizeWH() * 0.95f + GetEnemyAveSizeWH() * 0.05f) / 2;
    xyrTiems = circleCount(size, enemySizeR);
    if (shadow) shadow->shadowScale = enemySizeW * kShadowScalePerWidth;
}

void EnemyOneMana::FirstPosAnime(int muki) {
    BattleEffectMana::inst->enemyAddEffect->StartEneEffect(TF.worldPosition() + Vec2(0, enemySizeH / 2),
                                                           enemySizeH);
    // Until the growth below ends, UPD and onContact return early: the enemy neither moves nor
    // takes part in contacts.
    isFoceAnimeing = true;
    sr->color.a = 0;
    tween::tint(*sr, battleAndEnemyData->color, kAppearSeconds).ease(Ease::InBounce);
    TF.setScale(0);
    // The sign of the x scale is the facing, so growing to -1 brings the enemy in already
    // mirrored.
    tween::scale(TF, Vec2(muki, 1), kAppearSeconds).onComplete([this] { isFoceAnimeing = false; });
}

void EnemyOneMana::SetMuki(int muki) {
    if (GetMuki() != muki) TransformExtension::MultiplyScale(TF, -1, 1);
    // The bar hangs below this node and shares its mirroring, so it has to learn the facing too.
    gauge->SetMuki(muki);
}

void EnemyOneMana::UPD(float deltaTime) {
    // The gauge runs ahead of the early return, so it keeps going while the enemy appears, is
    // locked or dies.
    gauge->UPD(deltaTime);
    currentPos = TF.position();
    if (isFoceAnimeing || isDamageLock) return;

    enemyMove->UPD(deltaTime, modeStartATK != kIdle);
    faceGuardedSword();
    srAnime.UPD(deltaTime);
    recoverFromKnockBacks(deltaTime);
    resolveContacts(deltaTime);
    // The contacts just resolved may have killed the enemy, and a dead one must not fire.
    if (modeStartATK == kWindingUp && !isDead) windUp(deltaTime);
    // Read again, as the steps above may have moved the node; the circles and the rectangle are
    // computed from this copy.
    currentPos = TF.position();
}

void EnemyOneMana::faceGuardedSword() {
    const int muki = Config::mapSordX < currentPos.x ? -1 : 1;
    if (GetMuki() != muki) SetMuki(muki);
}

// The collider rests after a contact, so that a lasting overlap is reported again.
void EnemyOneMana::onContact(const engine::Collider& other) {
    if (isFoceAnimeing) return;
    if (other.kind() == contact::kGuardedSword) {
        mapSordContact_.touched = true;
    } else if (EneHitObjMana::IsHitOK_MyNormalAtkRange()) {
        mySordContact_.touched = true;
        // The hit is resolved later, in UPD, so whether the swing was critical is noted at the
        // moment of contact.
        touchWasCritical_ = ColliderFuncMyMana::inst->isCriticalCollider;
    } else {
        return;
    }
    collider2d->setEnabled(false);
    colliderRecoveryTimer = kContactRest;
}

// Must run every frame, since it also counts the rest down. A touch during the rest is dropped,
// not kept for later: with a rest of 1 second, touches at 0, 0.5 and 1.2 seconds count as the
// first and the third.
bool EnemyOneMana::Contact::counts(float deltaTime, float restSeconds) {
    rest -= deltaTime;
    if (!std::exchange(touched, false) || rest > 0) return false;
    rest = restSeconds;
    return true;
}

void EnemyOneMana::resolveContacts(float deltaTime) {
    // The contact is asked before isDead, so that its timer runs and its touch is used up in
    // either case.
    if (mapSordContact_.counts(deltaTime, kStrikeRest) && !isDead) {
        ++mapSordHitTimes;
        MainBattleMana_CommonType::DamageMapSord(atk, battleAndEnemyData);
        enemyMove->HitMapSord(targetV2.x > currentPos.x ? -1 : 1);
    }
    if (mySordContact_.counts(deltaTime, kHitRest) && !isDead && !MainBattleMana_CommonType::IsGameOverNow())
        ColliderFuncMyMana::inst->eneHitFunc(*this, touchWasCritical_);

    if (collider2d->enabled()) return;
    colliderRecoveryTimer -= deltaTime;
    if (colliderRecoveryTimer <= 0) collider2d->setEnabled(true);
}

bool EnemyOneMana::Damage(double dame, bool normalDamage) {
    srAnime.AttackColorAnime();
    if (normalDamage) {
        MainBattleMana_CommonType::inst->AtaetaNormalDamage += dame;
        // Only damage the enemy still had hit points for fills the skill gauge: a blow of 50
        // against 10 left of 100 adds 0.1. The battle's total above takes the whole 50.
        MySkill_KakuseiMana::inst->skillGaugeZouka_enemyDamage(static_cast<float>(std::min(hp, dame) / hpm));
    } else {
        MainBattleMana_CommonType::inst->AtaetaSkillDamage += dame;
    }
    hp -= dame;
    // Under the lock the hit points still fall, but the gauge stays as it is and even a lethal
    // blow does not kill here.
    if (isDamageLock) return false;

    gauge->set(static_cast<float>(hp / hpm));
    if (hp > 0) return false;
    gauge->EneDead();
    Dead();
    return true;
}

std::span<const XYR> EnemyOneMana::GetXYRA() const {
    const auto count = static_cast<std::size_t>(xyrTiems);
    const Vec2 middle = currentPos + Vec2(0, enemySizeH / 2);
    // The circles lie along the longer side, the outer ones touching its ends. A body of 100 by 40
    // with radius 20 has a reach of 30, so three circles stand at -30, 0 and 30 from the middle.
    const Vec2 reach =
        enemySizeH > enemySizeW ? Vec2(0, enemySizeH / 2 - enemySizeR) : Vec2(enemySizeW / 2 - enemySizeR, 0);
    circles_.fill({middle.x, middle.y, enemySizeR});
    if (count > 1) {
        circles_[0] = {middle.x - reach.x, middle.y - reach.y, enemySizeR};
        circles_[count - 1] = {middle.x + reach.x, middle.y + reach.y, enemySizeR};
    }
    // The span looks into circles_, so the next call on this enemy overwrites what an earlier
    // caller holds.
    return std::span(circles_).first(count);
}

XYWH EnemyOneMana::GetXYWH() const {
    return XYWH::sized(currentPos.x - enemySizeW / 2, currentPos.y, enemySizeW, enemySizeH);
}

bool EnemyOneMana::IsATKOK() const {
    return battleAndEnemyData->baseData->IsLongATKOK();
}

bool EnemyOneMana::IsStartATKOK() const {
    return modeStartATK == kIdle && !isVecD && !isNKVecD && GetMapSordRange_s() > kShootingRange && IsATKOK();
}

// Returns whether this attack's shots have hit points; false also means that an attack was already
// under way.
bool EnemyOneMana::StartATK(bool mutekiSeigen) {
    if (modeStartATK != kIdle) return false;
    modeStartATK = kWindingUp;
    if (mutekiSeigen) atkTimes = 0;
    // An enemy whose count starts at 1 gets such shots on its fourth attack. After mutekiSeigen
    // has set the count to 0 they come on the fifth, as 0 itself is ruled out.
    atkMuteki = atkTimes > 1 && atkTimes % kMutekiEvery == 0;
    ++atkTimes;
    startAtkTime = 0;
    // The wind-up is 2 seconds, or 4 for shots with hit points, before the factors: 2 × 1.25 × 0.8
    // is again 2 seconds.
    startAtkTimeMax =
        StatBattleDataMana::EneStartATKAnimeTime_s() * (atkMuteki ? 4.0f : 2.0f) * atkChargeTime_s;

    srAnime.EneAtkSkillStart();
    BattleEffectMana::inst->eneAttackWarningEffect->StartEneAttackWarning(*this, atkMuteki);
    return atkMuteki;
}

void EnemyOneMana::windUp(float deltaTime) {
    startAtkTime += deltaTime;
    srAnime.redden(engine::clamp01(startAtkTime / startAtkTimeMax));
    if (startAtkTime <= startAtkTimeMax) return;

    // The flag is passed on before releaseMuteki clears it.
    EnemyAttackMana::inst->EnemyATK(*this, atkMuteki);
    releaseMuteki();
    modeStartATK = kFired;
    // The state stays kFired while the colour returns, so for that half second StartATK refuses a
    // new attack.
    tween::tint(*sr, battleAndEnemyData->color, kCalmingSeconds).ease(Ease::InOutBounce).onComplete([this] {
        modeStartATK = kIdle;
        srAnime.EneAtkSkillEnd();
    });
}

void EnemyOneMana::releaseMuteki() {
    // Clearing the flag in the same step means each such attack is released once, whether it is
    // fired or cut off by death.
    if (std::exchange(atkMuteki, false)) EnemyAttackMana::inst->MutekiOff(battleAndEnemyData->baseData);
}

void EnemyOneMana::UpSpeed(float x) {
    enemyMove->UpSpeed(x);
}

float EnemyOneMana::GetMapSordRange_s() const {
    return enemyMove->GetMapSordRange_s();
}

// A death that counts: the battle is told of it, unlike in Dead_Force, which just removes the
// enemy, and faster.
void EnemyOneMana::Dead() {
    if (isDead) return;
    leaveTheLiving();
    MainBattleMana_CommonType::DeadEnemy(*this);
    shrinkAway(0.85f, 0.6f);
}

void EnemyOneMana::Dead_Force() {
    if (isDead) return;
    leaveTheLiving();
    shrinkAway(0.5f, 0.4f);
}

// Skips the shrinking, or cuts it short if it has begun; an enemy already back in the pool is left
// alone.
void EnemyOneMana::ForceActiveOff_AndReturnPool() {
    if (poolReadOK) return;
    if (!isDead) leaveTheLiving();
    DeadAnimeEnd();
}

void EnemyOneMana::leaveTheLiving() {
    // Both flags are set before the pool is told, so a further call of Dead returns at once and
    // UPD stands still during the shrinking.
    isDead = true;
    isFoceAnimeing = true;
    EnemyMana_CommonType::inst->EnemyDead(*this);
}

void EnemyOneMana::shrinkAway(float seconds, float blackeningSeconds) {
    // An enemy may die while still appearing. Its growth would work against the shrinking, and the
    // end of that growth would clear isFoceAnimeing.
    stopTweens();
    tween::scale(TF, 0, seconds).ease(Ease::InQuart).onComplete([this] { DeadAnimeEnd(); });
    srAnime.blacken(blackeningSeconds);
    srAnime.Dead();
}

void EnemyOneMana::stopTweens() {
    tween::kill(*this);
    tween::kill(TF);
    tween::kill(*sr);
}

void EnemyOneMana::DeadAnimeEnd() {
    // Both the end of the shrinking and ForceActiveOff_AndReturnPool lead here; this test keeps
    // the enemy from being returned twice.
    if (poolReadOK) return;
    stopTweens();
    // An enemy that dies while winding up has not fired, so its claim is given back here.
    releaseMuteki();
    EnemyMana_CommonType::inst->EnemyActiveFalse(*this);
    poolReadOK = true;
    // The move goes back as well; SetEnemy supplies one for the next life.
    enemyMove->ReturnPool();
    TF.setActive(false);
    TransformExtension::SetLocalX(TF, kParkedX);
}
