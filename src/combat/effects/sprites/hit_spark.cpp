/*
 * Plays a spark's frames from a chosen starting frame, one for each update, and ends after the
 * last. GetEffect() hands over a pooled spark with its frames filled in, and the caller must then
 * call Set() or SetCritical(), which read them.
 */
#include "combat/effects/sprites/hit_spark.h"

#include "battle/draw_order.h"
#include "shell/util/random.h"

namespace {

constexpr int kMostSparks = 25;
constexpr float kFrameSeconds = 0.065f;
constexpr engine::Color kCriticalTint{1, 0.25f, 0, 1};

// Nearly level, or slanting.
float slashAngle() {
    engine::Random& random = engine::cosmeticRandom();
    return QVRRandom::chance(0.5f, random) ? random.range(85.0f, 110.0f) : random.range(-40.0f, -15.0f);
}

} // namespace

void GeneralSpriteEffectOne_EneDamageEffect::Set(std::size_t frame, engine::Vec2 point, float effectScale) {
    num = frame;
    // The frame must lie within spA. Starting at 2 of 6 shows four frames.
    sr.sprite = spA[num];
    sr.color = engine::kWhite;
    sr.order = drawOrder::kSpriteEffects;
    TF.setPosition(point);
    TF.setRotation(slashAngle());
    TF.setScale(effectScale);
}

void GeneralSpriteEffectOne_EneDamageEffect::SetCritical(std::size_t frame, engine::Vec2 point,
                                                         float effectScale) {
    // Must come first, as it resets the colour and the order; the increment below therefore never
    // adds up over reuses.
    Set(frame, point, effectScale);
    sr.color = kCriticalTint;
    ++sr.order;
}

void GeneralSpriteEffectOne_EneDamageEffect::UPD(float) {
    // The time is ignored: the pool's interval sets the pace.
    if (++num < spA.size()) {
        sr.sprite = spA[num];
    } else {
        END();
    }
}

GeneralSpriteEffectMana_EneDamageEffect::GeneralSpriteEffectMana_EneDamageEffect(
    GeneralSpriteEffectMana& scheduler, SpriteFrames frames)
    : pool(scheduler, kFrameSeconds), spA(frames) {}

GeneralSpriteEffectOne_EneDamageEffect* GeneralSpriteEffectMana_EneDamageEffect::GetEffect() {
    GeneralSpriteEffectOne_EneDamageEffect* spark = pool.take(kMostSparks);
    if (spark) spark->spA = spA;
    return spark;
}
