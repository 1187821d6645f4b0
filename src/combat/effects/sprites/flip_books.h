// The sprite effects that run once through a list of frames (para-para).
#pragma once

#include "combat/effects/sprites/scheduler.h"

// What they share: a frame at each interval, and the end after the last.
class FlipBook : public GeneralSpriteEffectOne {
public:
    using GeneralSpriteEffectOne::GeneralSpriteEffectOne;

    static constexpr float kBucket = 0.02f;

    void play(SpriteFrames frames, float frameSeconds);
    void UPD(float time) override;

protected:
    // Called with each frame that is shown, the first too.
    virtual void dress(std::size_t /*frame*/, std::size_t /*count*/) {}

private:
    void show();

    SpriteFrames frames_;
    float frameUpdTime = 0;
    float sinceFrame_ = 0;
    std::size_t frame_ = 0;
};

// A flip-book with an alpha and a scale for each frame. The arrays must outlive it.
class GeneralSpriteEffectOne_Simple2_DataArray : public FlipBook {
public:
    using FlipBook::FlipBook;

    void Set(float x, float y, float scale, float rota, float frameSeconds, SpriteFrames spA,
             std::span<const float> alphaA, std::span<const float> scaleA);

private:
    void dress(std::size_t frame, std::size_t count) override;

    float scale_ = 1;
    std::span<const float> alphas_;
    std::span<const float> scales_;
};

// Plain flip-books of the caller's frames, 20 at a time.
class GeneralSpriteEffectMana_SimpleSpParaPara : public engine::Component {
public:
    explicit GeneralSpriteEffectMana_SimpleSpParaPara(GeneralSpriteEffectMana& scheduler)
        : pool(scheduler, FlipBook::kBucket) {}

    void StartSpParaPara(engine::Vec2 position, SpriteFrames spA, float scaleXY, engine::Color color,
                         int sortOrder, float frameUpdTime, bool isRandomRotation);

    EffectPool<FlipBook> pool;
};

// The puff in which an enemy appears.
class GeneralSpriteEffectOne_EneAddEffect : public FlipBook {
public:
    using FlipBook::FlipBook;

    float scale = 1;

private:
    void dress(std::size_t frame, std::size_t count) override;
};

class GeneralSpriteEffectMana_EneAddEffect : public engine::Component {
public:
    GeneralSpriteEffectMana_EneAddEffect(GeneralSpriteEffectMana& scheduler, SpriteFrames frames)
        : pool(scheduler, FlipBook::kBucket), sp(frames) {}

    // At a world position, sized for an enemy that high.
    void StartEneEffect(engine::Vec2 position, float enemySizeH);

    EffectPool<GeneralSpriteEffectOne_EneAddEffect> pool;

private:
    SpriteFrames sp;
};
