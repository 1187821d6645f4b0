/*
 * Plays lists of sprite frames once on pooled effects. play() shows the first frame at once, UPD()
 * moves on when the interval has passed, and show() calls the subclass's dress() for every frame
 * or ends the effect after the last. Since play() already calls dress(), whatever dress() reads
 * must be set before it. When the pool gives nothing, the request is dropped.
 */
#include "combat/effects/sprites/flip_books.h"

#include "engine/core/random.h"

using engine::Vec2;

namespace {

constexpr int kMostFlipBooks = 20;
constexpr int kMostPuffs = 20;
constexpr float kPuffFrameSeconds = 0.057f;

float anyAngle() {
    return engine::cosmeticRandom().range(0.0f, 360.0f);
}

// Grows with the enemy, and half as fast for a tall one.
float puffScale(float enemyHeight) {
    // Height 50 gives 0.75. Past 1.1, at height 85, the slope halves, and the 0.55 makes both
    // parts meet there; height 150 gives 1.425 instead of 1.75.
    const float scale = enemyHeight / 50 * 0.5f + 0.25f;
    return scale > 1.1f ? scale * 0.5f + 0.55f : scale;
}

} // namespace

void FlipBook::play(SpriteFrames frames, float frameSeconds) {
    frames_ = frames;
    frameUpdTime = frameSeconds;
    sinceFrame_ = 0;
    frame_ = 0;
    show();
}

void FlipBook::UPD(float time) {
    sinceFrame_ += time;
    if (sinceFrame_ < frameUpdTime) return;
    // The excess is dropped, so a frame lasts a whole number of updates: with updates of 0.02 s,
    // one of 0.057 s takes three.
    sinceFrame_ = 0;
    ++frame_;
    show();
}

void FlipBook::show() {
    if (frame_ < frames_.size()) {
        sr.sprite = frames_[frame_];
        dress(frame_, frames_.size());
    } else if (frame_ > 0) {
        END();
    }
}

void GeneralSpriteEffectOne_Simple2_DataArray::Set(float x, float y, float scale, float rota,
                                                   float frameSeconds, SpriteFrames spA,
                                                   std::span<const float> alphaA,
                                                   std::span<const float> scaleA) {
    TF.setPosition({x, y});
    TF.setRotation(rota);
    scale_ = scale;
    alphas_ = alphaA;
    scales_ = scaleA;
    play(spA, frameSeconds);
}

void GeneralSpriteEffectOne_Simple2_DataArray::dress(std::size_t frame, std::size_t) {
    // Both arrays are indexed by frame, so each needs at least as many entries as there are
    // sprites.
    TF.setScale(scales_[frame] * scale_);
    sr.color.a = alphas_[frame];
}

void GeneralSpriteEffectMana_SimpleSpParaPara::StartSpParaPara(Vec2 position, SpriteFrames spA, float scaleXY,
                                                               engine::Color color, int sortOrder,
                                                               float frameUpdTime, bool isRandomRotation) {
    FlipBook* book = pool.take(kMostFlipBooks);
    if (!book) return;
    book->TF.setPosition(position);
    book->TF.setScale(scaleXY);
    // Set in either case, so no angle from an earlier use remains.
    book->TF.setRotation(isRandomRotation ? anyAngle() : 0);
    book->sr.color = color;
    book->sr.order = sortOrder;
    book->play(spA, frameUpdTime);
}

void GeneralSpriteEffectOne_EneAddEffect::dress(std::size_t frame, std::size_t count) {
    constexpr float kOpeningAlphas[] = {0.5f, 0.75f, 1};
    // The opening is tested first, so in a very short list it wins over the closing frames. With
    // ten frames, 0 to 2 fade in, 7 and 8 shrink, and 8 and 9 fade; the rest keep what they had.
    if (frame < std::size(kOpeningAlphas)) {
        TF.setScale(scale);
        sr.color.a = kOpeningAlphas[frame];
    } else if (frame + 3 == count) {
        TF.setScale(scale * 0.9f);
    } else if (frame + 2 == count) {
        TF.setScale(scale * 0.84f);
        sr.color.a = 0.5f;
    } else if (frame + 1 == count) {
        sr.color.a = 0.4f;
    }
}

void GeneralSpriteEffectMana_EneAddEffect::StartEneEffect(Vec2 position, float enemySizeH) {
    GeneralSpriteEffectOne_EneAddEffect* puff = pool.take(kMostPuffs);
    if (!puff) return;
    puff->TF.setWorldPosition(position);
    puff->TF.setRotation(anyAngle());
    puff->scale = puffScale(enemySizeH);
    puff->play(sp, kPuffFrameSeconds);
}
