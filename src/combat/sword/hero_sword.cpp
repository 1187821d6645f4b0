/*
 * Moves and sizes the hero's sword between attacks. BattleInit and MoveAttackEnd turn the hovering
 * on, MoveAttackStart turns it off, and while it is on FUPD draws the sword a fraction nearer its
 * goal. The size runs separately: SordReInit starts a change, UPD plays it, and setScale ends it
 * and brings the hit window up to date.
 */
#include "combat/sword/hero_sword.h"

#include "combat/sword/hit_window.h"
#include "combat/sword/slash_trail.h"
#include "engine/core/clock.h"
#include "engine/scene/node.h"
#include "shell/util/transform_extension.h"

#include <algorithm>
#include <array>
#include <cmath>

using engine::Vec2;

namespace {

// Where it hovers beside a hero who faces left: before his first attack, and after each AttackMode.
const Vec2 kFirstHover{30, -10};
const std::array<Vec2, 3> kHoverAfter{{{0, 100}, {-45, 80}, {-25, 120}}};
constexpr float kBobHeight = 7;

} // namespace

void MySordMoveMana::BattleInit(float muki) {
    LastAtkType.reset();
    AtkEnd(muki);
}

void MySordMoveMana::AtkStart(AttackMode atkType, bool isAuto) {
    following_ = false;
    LastAtkType = atkType;
    isAutoAttack = isAuto;
}

// The side is settled here. If the hero turns later, the offset keeps its sign until the next
// call.
void MySordMoveMana::AtkEnd(float muki) {
    following_ = true;
    followTime = 0;
    targeOffSet = LastAtkType ? kHoverAfter[static_cast<std::size_t>(*LastAtkType)] : kFirstHover;
    targeOffSet.x *= muki;
}

void MySordMoveMana::FUPD(engine::Node& sword, Vec2 hero) {
    if (!following_) return;
    // Rises from 0.01 a step to the cap of 0.1, reached when followTime is 9, so the sword sets
    // off gently.
    const float pull = std::min(followTime * 0.01f + 0.01f, 0.1f);
    const Vec2 goal = hero + targeOffSet + Vec2(0, kBobHeight * std::sin(followTime * 3));
    // After an automatic attack x closes at a twentieth of the rate of y, so the sword drifts back
    // slowly from the side on which it struck.
    const Vec2 share{isAutoAttack ? pull * 0.05f : pull, pull};
    sword.setPosition(sword.position() + (goal - sword.position()) * share);
    followTime += engine::kFixedStep;
}

void MySordMana::BattleInit() {
    rest();
    TransformExtension::SetLocalX(node(), hero->position().x);
    _MySordMoveMana.BattleInit(LastMyMuki);
}

void MySordMana::SordInit(float size) {
    SordAlpha(1);
    setScale(size);
}

void MySordMana::SordReInit(float start, float end) {
    firstAnimeXYScale = start;
    xyScale = end;
    scaleAnimeTime = 0;
    isScaleAnimeNow = true;
}

void MySordMana::setScale(float size) {
    xyScale = size;
    isScaleAnimeNow = false;
    drawAtSize(size);
    attackRangeColider->setScale(reachScale(size));
    slashTrailPlus->SlashTrailInit();
}

void MySordMana::UPD() {
    if (!isScaleAnimeNow) return;
    const float age = scaleAnimeTime * 2;
    // At age 0.5 the share is 0.125 * 0.95, about 0.12. It reaches 1 at age 1, which takes 0.5 /
    // 0.91, or about 0.55 seconds.
    const float share = age * age * age * (0.9f + 0.1f * age);
    if (share >= 1) return setScale(xyScale);
    scaleAnimeTime += engine::deltaTime() * 0.91f;
    drawAtSize(engine::lerp(firstAnimeXYScale, xyScale, share));
}

void MySordMana::FUPD() {
    _MySordMoveMana.FUPD(node(), hero->position());
}

void MySordMana::setMuki(float muki) {
    Sword::setMuki(muki);
    attackRangeColider->setMuki(muki);
}

void MySordMana::MoveAttackStart(AttackMode type, bool isAutoAttack) {
    _MySordMoveMana.AtkStart(type, isAutoAttack);
}

void MySordMana::MoveAttackEnd() {
    _MySordMoveMana.AtkEnd(LastMyMuki);
}
