/*
 * Shows a pooled icon that grows over an enemy, holds while the attack is being charged, then
 * shrinks away, or vanishes quickly if the enemy dies first. Every update first calls hover() to
 * place the icon and then changes its scale according to animeType. The enemy is read until the
 * icon ends, so it must stay valid that long.
 */
#include "combat/effects/sprites/attack_warning.h"

#include "battle/draw_order.h"
#include "battle/enemies/enemy.h"
#include "engine/core/random.h"
#include "shell/camera/battle_camera.h"

#include <algorithm>
#include <cmath>

using engine::Vec2;

namespace {

constexpr int kMostWarnings = 10;
constexpr float kEdgeMargin = 20;
// Of its full size, while it is held at an edge.
constexpr float kEdgeSize = 0.75f;
constexpr float kUnstoppableSize = 1.25f;
constexpr engine::Color kUnstoppableTint{1, 0, 0, 1};
constexpr float kLatestPhase = 100000;

// Changes of scale a second.
constexpr float kGrowSpeed = 5;
constexpr float kAdjustSpeed = 2;
constexpr float kShrinkSpeed = 5;
constexpr float kVanishSpeed = 20;

// Rises from 1.25 at size 40 to 1.75 at 60, stays there up to 90, then climbs to 2.6 at 160 and
// beyond. A size of 50 gives 1.5.
float iconSize(float enemySize) {
    if (enemySize < 60) return 1.25f + 0.5f * std::max(0.0f, (enemySize - 40) / 20);
    return 1.75f + 0.85f * engine::clamp01((enemySize - 90) / 70);
}

} // namespace

void GeneralSpriteEffectOne_EneAttackWarning::Set(const EnemyOneMana& enemy, float size, bool isMuteki) {
    ene = &enemy;
    eneH = enemy.enemySizeH;
    maxSize = size;
    animeType = State::Growing;
    // Random starting phases keep several icons from bobbing in step.
    time1 = engine::cosmeticRandom().range(0.0f, kLatestPhase);
    time2 = engine::cosmeticRandom().range(0.0f, kLatestPhase);
    cScale = 0;
    TF.setScale(0);
    TF.setPosition(enemy.node().position() + Vec2{0, eneH});
    sr.color = isMuteki ? kUnstoppableTint : engine::kWhite;
}

bool GeneralSpriteEffectOne_EneAttackWarning::hover() {
    const GameBattleCamera& camera = *GameBattleCamera::inst;
    const float middle = camera.node().position().x;
    const float reach = camera.battleCameraSE->cameraW / 2 - kEdgeMargin;
    const Vec2 foot = ene->node().position();

    const float limit = std::clamp(foot.x, middle - reach, middle + reach);
    const float beyond = std::min(std::abs(foot.x - limit) / kEdgeMargin, 1.0f);
    // Squaring eases the icon off its enemy without a jolt. An enemy 10 past the limit has its
    // icon 7.5 past it; from 20 on the icon sits on the limit itself.
    const float x = engine::lerp(foot.x, limit, beyond * beyond);
    TF.setPosition({x + 3.2f * std::sin(3.2f * time1), foot.y + eneH + 3.6f * std::sin(2.5f * time2)});
    return beyond > 0;
}

void GeneralSpriteEffectOne_EneAttackWarning::grow(float time, bool atEdge) {
    const float goal = atEdge ? maxSize * kEdgeSize : maxSize;
    if (animeType == State::Growing) {
        // The min() lands exactly on the goal, which the equality test below relies on.
        cScale = std::min(cScale + kGrowSpeed * time, goal);
        TF.setScale(cScale);
        if (cScale == goal) animeType = State::Holding;
    } else {
        cScale += std::clamp(goal - cScale, -kAdjustSpeed * time, kAdjustSpeed * time);
        // The wobble goes to the node only; adding it to cScale would disturb the easing toward
        // the goal.
        TF.setScale(cScale + 0.1f * std::sin(7 * time2));
        // Asked only while holding, so an attack that ends early still lets the icon finish
        // growing.
        if (ene->GetModeStartATK() == EnemyOneMana::kIdle) animeType = State::Shrinking;
    }
    // Comes last so that death overrides whatever state was chosen above.
    if (!ene->IsLIFE()) animeType = State::Vanishing;
}

void GeneralSpriteEffectOne_EneAttackWarning::UPD(float time) {
    time1 += time;
    time2 += time;
    const bool atEdge = hover();
    if (animeType == State::Growing || animeType == State::Holding) return grow(time, atEdge);

    cScale -= (animeType == State::Shrinking ? kShrinkSpeed : kVanishSpeed) * time;
    TF.setScale(std::max(cScale, 0.0f));
    if (cScale <= 0) END();
}

GeneralSpriteEffectOne_EneAttackWarning*
GeneralSpriteEffectMana_EneAttackWarning::StartEneAttackWarning(const EnemyOneMana& ene, bool isMuteki) {
    GeneralSpriteEffectOne_EneAttackWarning* warning = pool.take(kMostWarnings);
    if (!warning) return nullptr;
    warning->sr.sprite = icoSp;
    warning->sr.order = Config::CoinItemEffect_OrderInLayer;
    warning->Set(ene, iconSize(ene.GetEnemyAveSizeWH()) * (isMuteki ? kUnstoppableSize : 1), isMuteki);
    return warning;
}
