/*
 * Carries a shot through its life. OjbON stores the order and resets the flags, UPD counts the
 * delay down for as long as the node is inactive, and DlayObjON then activates it and fixes its
 * course and flight time, by whose elapsed share later UPD calls move it. The flight ends on
 * arrival, by a breaking hit in onContact, or in the shrinking that StageClearOrGameOverBreak
 * starts. Each of these ends passes through AllReturnOne.
 */
#include "battle/enemies/shots/shot.h"

#include "battle/draw_order.h"
#include "battle/enemies/hit_window.h"
#include "battle/enemies/outline.h"
#include "battle/enemies/shots/attack_scheduler.h"
#include "battle/modes/dispatcher.h"
#include "battle/stage/hit_bursts.h"
#include "combat/effects/fragments.h"
#include "combat/skills/awakening.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "save/battle_stats.h"
#include "shell/audio/sound_effects.h"
#include "shell/util/math.h"

#include <algorithm>

using engine::Vec2;
namespace tween = engine::tween;

namespace {

constexpr float kSecondsPerUnit = 0.005f;
// The time of flight is that to a point this far short of the target.
constexpr float kShortOfTarget = 5;
constexpr float kFlickerInterval = 0.022f;
constexpr float kSparkWidth = 5;
// The bar of a shot with hit points grows with the shot in length but not in height.
constexpr float kGaugeLength = 20;
constexpr float kGaugeHeight = 2.3f;

// Larger shots are drawn in front, and those with hit points before all others.
int drawOrderOf(float size, bool hasHitPoints) {
    // The class is the number of thresholds reached, 0 to 5. Seven is more than the highest class,
    // so size 1 with hit points (7) is drawn before size 8 without (5).
    constexpr float kSizeClasses[] = {1.5f, 2, 4, 6, 8};
    const auto sizeClass = std::ranges::count_if(kSizeClasses, [size](float least) { return size >= least; });
    return drawOrder::kEnemyShots + static_cast<int>(sizeClass) + (hasHitPoints ? 7 : 0);
}

float outlineClassOf(float size) {
    return size < 1.5f ? 0.6f : size < 2 ? 0.75f : size < 4 ? 1 : size < 6 ? 2 : size < 8 ? 3 : 4;
}

} // namespace

void EnemySkill_Attack11_One::OjbON(const ShotOrder& order) {
    order_ = order;
    endHit = isStageClearOrGameOverBreak = false;
    // The collider stays off until hitEnabledTimer runs out in UPD, so a shot that is waiting or
    // just launched can't be struck.
    boxCollider2D->setEnabled(false);
    boxCollider2D->setBox(order.hitBox.size());
    boxCollider2D->offset = order.hitBox.center();
    gauge.show(hasHitPoints());
    if (hasHitPoints()) gauge.setShare(static_cast<float>(order.hp / order.hpm));
}

void EnemySkill_Attack11_One::DlayObjON() {
    hitEnabledTimer = hasHitPoints() ? 0.22f : 0.23f;
    const float aim = QVRMath::getAim(order_.from, order_.target);
    dress(aim);

    const float secondsPerUnit =
        kSecondsPerUnit * EnemyAttackMana::inst->GetMapLV_BulletSpeed_s() * order_.slowness;
    const float way = QVRMath::GetLen(order_.from, order_.target) - kShortOfTarget;
    moveTime = 0;
    // At 505 units from the target, with a slowness and a map factor of 1, the way is 500 and the
    // flight takes 2.5 s.
    moveTimeM = way * secondsPerUnit;
    if (!order_.misses) return;

    // A miss flies on along the same line: a way of 500 becomes 950. The fade waits for the first
    // 500 and lasts the other 450, so the shot has vanished when UPD returns it without damage.
    const float wholeWay = 1.1f * way + 400;
    order_.target = order_.from + Vec2(std::cos(aim), std::sin(aim)) * wholeWay;
    tween::fade(*sr, 0, (wholeWay - way) * secondsPerUnit).delay(moveTimeM).ease(engine::Ease::InExpo);
    moveTimeM = wholeWay * secondsPerUnit;
}

void EnemySkill_Attack11_One::dress(float radians) {
    sr->sprite = order_.frames.front();
    sr->color = order_.color;
    sr->material =
        outline::material(hasHitPoints() ? outline::kLastBoss : outline::kShot, outlineClassOf(order_.size));
    sr->order = drawOrderOf(order_.size, hasHitPoints());
    sr->node().setScale(order_.size);
    // The pictures point down.
    sr->node().setRotation(radians * engine::kRadiansToDegrees + 90);
    gauge.node->setScale({kGaugeLength * order_.size, kGaugeHeight});
    node().setScale(1);
    node().setPosition(order_.from);
    node().setActive(true);
}

void EnemySkill_Attack11_One::UPD() {
    if (isStageClearOrGameOverBreak) return;
    const float deltaTime = engine::deltaTime();
    if (!node().activeSelf()) {
        order_.delay -= deltaTime;
        if (order_.delay <= 0) DlayObjON();
        return;
    }

    flicker(deltaTime);
    hitEnabledTimer -= deltaTime;
    if (hitEnabledTimer <= 0) boxCollider2D->setEnabled(true);

    moveTime += deltaTime;
    // A target within 5 units gives a time of zero or less; the shot then arrives at once instead
    // of dividing by it.
    const float share = moveTimeM > 0 ? moveTime / moveTimeM : 1;
    node().setPosition(engine::lerp(order_.from, order_.target, share));
    if (share < 1) return;
    if (order_.misses) return AllReturnOne();
    // The order outlives the return to the pool, so its damage and shooter can still be read after
    // this.
    shatter();
    MainBattleMana_CommonType::DamageMapSord(order_.damage, order_.shooter);
}

void EnemySkill_Attack11_One::flicker(float deltaTime) {
    time += deltaTime;
    if (time <= kFlickerInterval) return;
    const int index = engine::cosmeticRandom().range(0, static_cast<int>(order_.frames.size()));
    const engine::Sprite* next = order_.frames[static_cast<std::size_t>(index)];
    // The timer restarts only when the picture really changes. After a draw of the one already
    // shown, the next frame draws again.
    if (std::exchange(sr->sprite, next) != next) time = 0;
}

void EnemySkill_Attack11_One::onContact() {
    if (isPoolOK || isStageClearOrGameOverBreak || !EneHitObjMana::IsHitOK_MyNormalAtkRange()) return;
    hitBursts->EffectStart(node().position().x, node().position().y, kSparkWidth);
    endHit = Damage();
    if (!endHit) return;
    AudioMana_Sound::Sound_Other_EneAtkBroke();
    shatter();
}

bool EnemySkill_Attack11_One::Damage() {
    if (!hasHitPoints()) return true;
    const GameDataMana& hero = *GameDataMana::inst;
    order_.hp -= hero.atk * (MySkill_KakuseiMana::IsKakusei() ? hero.kakusei_atk_s : 1);
    gauge.setShare(static_cast<float>(order_.hp / order_.hpm));
    return order_.hp <= 0;
}

void EnemySkill_Attack11_One::shatter() {
    const Vec2 place = node().position();
    if (auto* burst =
            ParticleSystemMana::inst->StartHahen(place.x, place.y, (order_.size * 0.5f + 0.5f) * 0.65f)) {
        const auto brighter = [](float channel) { return channel * 1.2f + 0.1f; };
        const engine::Color color = sr->color;
        burst->style.startColor = {brighter(color.r), brighter(color.g), brighter(color.b), color.a};
    }
    AllReturnOne();
}

void EnemySkill_Attack11_One::StageClearOrGameOverBreak() {
    // The flag stops UPD, so a shot still waiting never launches, and a second call can't start
    // another shrinking. At the next launch dress restores the scale.
    if (isPoolOK || std::exchange(isStageClearOrGameOverBreak, true)) return;
    tween::scale(node(), 0, 0.3f).onComplete([this] { AllReturnOne(); });
}

void EnemySkill_Attack11_One::AllReturnOne() {
    if (isPoolOK) return;
    // A fade or shrinking left running would go on into the next use of this pooled shot.
    tween::kill(node());
    tween::kill(*sr);
    node().setActive(false);
    ReturnPool();
}
