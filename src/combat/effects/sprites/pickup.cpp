/*
 * Flies coins and treasure boxes to a target and melts them into it. GetEffect() picks the sprite
 * and the full size, Set() then launches the pickup, and UPD() turns and moves it until it is near
 * the goal, after which melt() fades it out. The field time drives both stages and restarts at the
 * moment of arrival.
 */
#include "combat/effects/sprites/pickup.h"

#include "battle/draw_order.h"
#include "data/items/item_graphics.h"
#include "engine/tween/tween.h"
#include "shell/util/math.h"
#include "shell/util/random.h"

#include <algorithm>

using engine::Vec2;

namespace {

// Coins and boxes count together against both.
constexpr int kCoinCap = 16;
// The higher cap leaves boxes room when coins are already being refused: at 16 showing, a box can
// still be taken.
constexpr int kTreasureCap = 39;

// The scale that each grows to, and how wide it then is.
constexpr float kCoinScale = 84;
constexpr float kCoinWidth = 22;
constexpr float kTreasureScale = 1.32f;
constexpr float kTreasureWidth = 42;

constexpr float kChestHeight = 20;
constexpr float kArrivalDistanceSquared = 210;
constexpr float kScatter = 3;

engine::Sprite withWidth(engine::Sprite sprite, float width) {
    // Scales the height along with the width. It works on a copy, so the shared source sprite
    // keeps its size.
    sprite.size *= width / sprite.size.x;
    return sprite;
}

} // namespace

void GeneralSpriteEffectOne_GetBattleItemCoinOther::SetSp(const engine::Sprite* sprite, float size) {
    sr.sprite = sprite;
    maxSize = size;
}

Vec2 GeneralSpriteEffectOne_GetBattleItemCoinOther::goal() const {
    return targetTF->worldPosition() + Vec2{0, kChestHeight};
}

float GeneralSpriteEffectOne_GetBattleItemCoinOther::bearing() const {
    return QVRMath::getAim(TF.position(), goal()) * engine::kRadiansToDegrees;
}

void GeneralSpriteEffectOne_GetBattleItemCoinOther::Set(Vec2 pos, const engine::Node& target) {
    engine::Random& random = engine::cosmeticRandom();
    targetTF = &target;
    pos.x += random.range(-kScatter, kScatter);
    pos.y += random.range(-kScatter, kScatter);
    TF.setPosition(pos);

    direction = bearing() + random.range(-60.0f, 60.0f);
    // With the scatter of 60 either way, the pickup sets off 60 to 180 degrees away from its goal
    // and so swings round in an arc.
    direction += 120 * QVRRandom::plusMinus(0.5f, random);
    time = random.range(0.0f, 0.3f);
    collected_ = false;

    sr.color = engine::kWhite;
    // A tween left from an earlier use would go on writing the scale.
    engine::tween::kill(TF);
    TF.setScale(0);
    // Reads maxSize, so SetSp() has to be called before Set().
    engine::tween::scale(TF, maxSize, 0.9f).ease(engine::Ease::OutBack);
}

void GeneralSpriteEffectOne_GetBattleItemCoinOther::turn(float step) {
    const float gap = engine::shortestTurn(direction, bearing());
    const float tolerance = 3 - std::min(time / 10, 1.0f);
    // The turning limit grows with the cube of time, which tightens long circles: 150 degrees a
    // second at the start, 528 after three seconds.
    const float most = (14 * time * time * time + 150) * step;
    if (std::abs(gap) > tolerance) direction += std::clamp(gap, -most, most);
}

void GeneralSpriteEffectOne_GetBattleItemCoinOther::fly(float step) {
    const float ramp = std::min(time + 0.01f, 1.0f);
    // Starts almost at rest and reaches full ramp after about a second, when the pickup covers
    // some 500 units a second after the halving below.
    const float speed = ramp * ramp * ramp * (time * time + 1000);
    // One that has circled for three seconds is drawn straight in.
    const float pull = engine::clamp01((time - 3) / 6);
    const Vec2 moved =
        TF.position() + engine::rotated({speed * step * (1 - 0.5f * pull) * 0.5f, 0}, direction);
    TF.setPosition(engine::lerp(moved, goal(), pull * 0.25f));
}

void GeneralSpriteEffectOne_GetBattleItemCoinOther::melt() {
    TF.setScale(std::max(0.0f, TF.scale().x * 0.94f - (0.1f * time * time + 0.05f)));
    TF.setPosition(engine::lerp(TF.position(), goal(), 0.08f));
    // From full opacity this takes 15 updates, and it is the fading, not the scale, that ends the
    // effect.
    sr.color.a -= 0.07f;
    if (sr.color.a <= 0) END();
}

void GeneralSpriteEffectOne_GetBattleItemCoinOther::UPD(float step) {
    if (collected_) {
        melt();
    } else if (QVRMath::getLen2(TF.position(), goal()) < kArrivalDistanceSquared) {
        // The growth may still be running on an early arrival and would fight the shrinking in
        // melt().
        engine::tween::kill(TF);
        collected_ = true;
        time = 0;
        return;
    } else {
        turn(step);
        fly(step);
    }
    time += step;
}

GeneralSpriteEffectOne_GetBattleItemCoinOther*
GeneralSpriteEffectMana_GetBattleItemCoinOther::GetEffect(Kind coin_item) {
    using namespace ItemGraphicData;
    auto* pickup = pool.take(coin_item == Kind::Treasure ? kTreasureCap : kCoinCap);
    if (!pickup) return nullptr;
    pickup->sr.order = Config::CoinItemEffect_OrderInLayer;
    if (coin_item == Kind::Treasure) {
        // SetSp() keeps just the pointer, so itemSp has to outlive the pickup, and all boxes
        // showing share it. Dividing by the scale makes the box 42 wide when fully grown.
        itemSp = withWidth(*GetBoxSprite(BoxType::LV3_通常1), kTreasureWidth / kTreasureScale);
        pickup->SetSp(&itemSp, kTreasureScale);
    } else {
        coinSp = withWidth(*otherSprite(Other::Coin), kCoinWidth / kCoinScale);
        // The random factor makes coins 17.6 to 22 wide.
        pickup->SetSp(&coinSp, kCoinScale * engine::cosmeticRandom().range(0.8f, 1.0f));
    }
    return pickup;
}
