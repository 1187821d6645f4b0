/*
 * Launches volleys of arrows and flies each one. A launcher picks one aim or landing centre for
 * the volley, then gives every arrow its own target and an index that delays it. From there the
 * arrow runs itself in UPD: it waits, appears, leaves and is then armed, and the flags set by the
 * phases switch on flight and hits. Its place is worked out afresh each frame from the time flown,
 * as a point on the line from start to target plus an arc plus the sideways drift of homing.
 */
#include "combat/skills/blades/arrows.h"

#include "battle/draw_order.h"
#include "battle/modes/dispatcher.h"
#include "combat/effects/battle_effects.h"
#include "combat/effects/sprites/flip_books.h"
#include "engine/core/clock.h"
#include "engine/render/effects/particle_system.h"
#include "shell/audio/sound_effects.h"
#include "shell/util/math.h"
#include "shell/util/random.h"

using engine::Color;
using engine::Vec2;

namespace {

constexpr float kStraightRange = 750;
constexpr float kShortestLob = 150;
constexpr float kAppearingSeconds = 0.31f;
// The dark arrow gives no light of its own, so it glows and trails embers.
constexpr Color kEmber = Color::rgb(0xFF3A24);

struct Arc {
    float height;
    float secondsPerUnit;
};

Arc arcOf(const ArrowKind& kind, bool lobbed) {
    if (lobbed) return {650, kind.homing >= 0 ? 0.0026f : 0.0024f};
    return kind.color == ArrowColor::Gold ? Arc{40, 0.0015f} : Arc{56, 0.00155f};
}

// `pulse` runs from about -0.4 to 0.8, so a blue arrow's red part moves between 0.19 and 0.46.
// Gold leaves the switch and has its red drawn anew on each call.
Color colorOf(ArrowColor color, float pulse) {
    switch (color) {
    case ArrowColor::Blue: return {0.22f * pulse + 0.28f, 0.24f * pulse + 0.68f, 1};
    case ArrowColor::Ice: return {0.24f * pulse + 0.56f, 0.06f * pulse + 0.88f, 1};
    case ArrowColor::Rose: return {1, 0.14f * pulse + 0.56f, 0.06f * pulse + 0.58f};
    case ArrowColor::Dark: return {0.25f * pulse + 0.25f, 0.11f - 0.03f * pulse, 0.06f - 0.02f * pulse};
    case ArrowColor::Gold: break;
    }
    return {engine::cosmeticRandom().range(0.95f, 1.0f), 0.14f * pulse + 0.86f, 0.26f * pulse + 0.37f};
}

// On the nearest enemy, or beyond it when it stands too close for a lob.
float landingCenter(float startX) {
    const EnemyOneMana* enemy = EnemyMana_CommonType::inst->GetEnemyOne_LifeOn_NearPlayerX();
    if (!enemy) return startX + QVRRandom::plusMinus_range_base0(100, 100);
    const float x = enemy->TF.worldPosition().x;
    if (std::abs(x - startX) >= kShortestLob) return x;
    // Starts from the point 150 away on the enemy's side and comes a quarter of the way back to
    // it: from 0 with the enemy at 50, that is 150 - 0.25 * 100 = 125.
    return engine::lerp(startX + (x < startX ? -kShortestLob : kShortestLob), x, 0.25f);
}

} // namespace

void MySkill_MagicBow::SkillON(Vec2 start, int count, const ArrowKind& kind) const {
    const EnemyOneMana* enemy = EnemyMana_CommonType::inst->GetEnemyOne_LifeOn_NearPlayerX();
    const float aim = QVRMath::getAim(start, skill::aimAt(enemy));
    for (int i = 0; i < count; ++i) {
        // Each arrow strays up to 5 degrees either way from the common aim. Its target lies a
        // fixed 750 off, however near the enemy is.
        const float angle = aim + engine::random().range(-5.0f, 5.0f) * engine::kDegreesToRadians;
        take().ObjON(start, start + kStraightRange * skill::heading(angle), i, kind, false);
    }
    AudioMana_Sound::Sound_Skill_ArrowHatudou(false);
}

void MySkill_MagicBow::SkillON_Yamanari(Vec2 start, int count, const ArrowKind& kind) const {
    const float center = landingCenter(start.x);
    for (int i = 0; i < count; ++i) {
        const float x = center + 120 * QVRRandom::plusMinus_range_base0(0.1f, 0.9f);
        take().ObjON(start, {x, Config::gameGamenZimenY}, i, kind, true);
    }
    AudioMana_Sound::Sound_Skill_ArrowHatudou(true);
}

// Arrows are used again, so whatever the last flight changed has to be reset here.
void MySkill_MagicBow_One::ObjON(Vec2 start, Vec2 target, int index, const ArrowKind& arrow, bool lobbed) {
    beginFlight(start, target);
    kind = arrow;
    isYamanari = lobbed;
    makeNum = index;
    hitTimes = 0;
    timingMode = Phase::Waiting;
    // Half the length and half the width of the hit area, given for a scale of 0.8: a scale of 1
    // makes them 35 and 4.375.
    edges.hit_h = 28 * kind.scale / 0.8f;
    edges.hit_w = 3.5f * kind.scale / 0.8f;
    hominguEneOne = nullptr;
    hormingOffSetX = hormingTime = 0;

    const Arc arc = arcOf(kind, lobbed);
    maxPlusH = arc.height;
    // Twice the arc's height stands in for the longer curved way. A lob without homing over 400
    // units takes 0.0024 * (400 + 1300) = 4.08 seconds.
    moveTimeM = arc.secondsPerUnit * (QVRMath::GetLen(start, target) + 2 * maxPlusH);

    sr->order = skill::anyBladeOrder();
    sr->color.a = 1;
    // A random start for the pulse, so that the arrows of a volley don't shimmer in step.
    colorOffSetTime = 100 * engine::cosmeticRandom().value();
    // Needs the alpha set above, which it keeps, and must precede the sparks, which copy the
    // colour.
    SetColor();
    sparks->style.startColor = kind.color == ArrowColor::Dark ? kEmber : sr->color;
    glow->setEnabled(kind.color == ArrowColor::Dark);
}

void MySkill_MagicBow_One::UPD() {
    if (MainBattleMana_CommonType::IsGameOverNow()) return end();
    // First, so that a phase reached in this frame already moves the arrow or lets it hit.
    advancePhase();
    if (isMove) fly();
    if (isHitOK) hit();
}

void MySkill_MagicBow_One::advancePhase() {
    timingTime += engine::deltaTime();
    // Negative until the arrow's turn: number 4 waits 0.3 s in a lob and 0.1 s in a straight
    // volley.
    const float sinceDue = timingTime - (isYamanari ? 0.075f : 0.025f) * static_cast<float>(makeNum);
    if (timingMode == Phase::Waiting && sinceDue >= 0) {
        timingMode = Phase::Appearing;
        // Every second arrow flashes, beginning with the first.
        if (makeNum % 2 == 0) flash();
    } else if (timingMode == Phase::Appearing && sinceDue >= kAppearingSeconds) {
        timingMode = Phase::Leaving;
        isMove = true;
        engine::tween::scale(TF, kind.scale, 0.06f);
        sparks->play();
        AudioMana_Sound::Sound_Skill_Arrow(isYamanari);
    } else if (timingMode == Phase::Leaving && sinceDue >= kAppearingSeconds + (isYamanari ? 0.3f : 0.06f)) {
        timingMode = Phase::Armed;
        // Hits and homing both wait for this flag, so a lobbed arrow climbs for 0.3 s before it
        // can touch anyone.
        isHitOK = true;
    }
}

void MySkill_MagicBow_One::flash() const {
    const float size = isYamanari ? 1 : kind.color == ArrowColor::Gold ? 1.5f : 0.65f;
    BattleEffectMana::inst->flashes->StartSpParaPara(firstPos, syutugenEffectSpA, 0.8f * kind.scale * size,
                                                     sr->color, drawOrder::kSpriteEffects + 2, 0.05f, true);
}

void MySkill_MagicBow_One::fly() {
    moveTime += engine::deltaTime();
    const float way = moveTime / moveTimeM;
    // Homing belongs to the second half, when a lobbed arrow is coming down, and runs first so
    // that its drift counts in this frame's position.
    if (way >= 0.5f) HominguUPD();

    // The factor 4 * way * (1 - way) is 0 at both ends and 1 halfway, where the arc reaches its
    // full height; at a quarter of the way it is 0.75.
    const Vec2 next =
        engine::lerp(firstPos, targetPos, way) + Vec2(hormingOffSetX, maxPlusH * 4 * way * (1 - way));
    // Turned before it is moved, since the direction is taken from the old position to the new
    // one.
    TF.setRotation(skill::bladeRotation(QVRMath::getAim(TF.position(), next)));
    TF.setPosition(next);
    // The colour stops pulsing after the first hit.
    if (hitTimes == 0) SetColor();
    glow->color = kEmber.withAlpha(sr->color.a);
    // Spreads the frames over the flight: of 8, halfway shows index 4. The limit holds the last
    // one when `way` reaches or passes 1.
    sr->sprite =
        spA[std::min(spA.size() - 1, engine::toInt<std::size_t>(way * static_cast<float>(spA.size())))];
    if (way < 1) return;
    sparks->stop();
    fadeOut();
}

// Steers sideways toward the nearest enemy below it, harder the longer it has followed that one.
void MySkill_MagicBow_One::HominguUPD() {
    if (!isHitOK || kind.homing < 0) return;
    const Vec2 here = TF.position();
    if (!hominguEneOne.living()) {
        hominguEneOne = EnemyMana_CommonType::inst->GetEnemyOne_LifeOn_NearXY_LimitH(here.x, here.y, here.y);
        // A new target starts the steering gently again.
        hormingTime = 0;
    }
    const EnemyOneMana* enemy = hominguEneOne.living();
    if (!enemy) return;

    const float fastest = kind.homing * 160;
    // The distance itself is the speed, up to a limit, so the arrow slows as it lines up: with
    // homing 1, 50 units aside gives 50 a second and 300 gives 160.
    const float speed = std::clamp(enemy->TF.position().x - here.x, -fastest, fastest);
    hormingTime += engine::deltaTime();
    // Full strength comes after 0.4 of the flight time on one target. The drift is stored apart
    // because fly() works the position out anew each frame.
    hormingOffSetX += speed * engine::deltaTime() * std::min(hormingTime / (0.4f * moveTimeM), 1.0f);
}

void MySkill_MagicBow_One::hit() {
    if (!edges.moveTo(TF.position(), edges.hit_h)) return;
    skill::walkLiving([this](EnemyOneMana& enemy) {
        if (!edges.touch(enemy)) return skill::Walk::On;
        if (!meetsFirstTime(enemy)) return skill::Walk::Stop;
        AudioMana_Sound::Sound_Skill_Hit();
        skill::strike(enemy, kind.atk);
        // With `hits` at 3 the first two strikes let the walk go on and the third spends the
        // arrow.
        if (++hitTimes < kind.hits) return skill::Walk::On;
        sparks->stop();
        spend();
        return skill::Walk::Stop;
    });
}

void MySkill_MagicBow_One::SetColor() const {
    const float flicker = 0.2f * engine::cosmeticRandom().value() - 0.4f;
    const float pulse = 0.5f * std::sin(3.5f * moveTime + colorOffSetTime) + 0.5f + flicker;
    sr->color = colorOf(kind.color, pulse).withAlpha(sr->color.a);
}
