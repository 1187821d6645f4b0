// Short-lived battle sprites. Each is a pooled plain object that drives one sprite, and one scheduler steps
// them all: in buckets that each have an interval, or at every fixed step. Nothing allocates once warm.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "shell/loop/pools.h"

#include <span>

class GeneralSpriteEffectMana;
class GeneralSpriteEffectOne_Simple2_DataArray;

using SpriteFrames = std::span<const engine::Sprite* const>;

// The base of every effect.
class GeneralSpriteEffectOne : public PoolChildClassMana {
public:
    // Makes its sprite, hidden, under the scheduler.
    explicit GeneralSpriteEffectOne(GeneralSpriteEffectMana& scheduler);

    // `time` has passed since its last step.
    virtual void UPD(float time) = 0;

    engine::SpriteRenderer& sr;
    engine::Node& TF;

protected:
    // Hides it and frees it. Only from its own step, after which the scheduler drops it.
    void END();
    virtual void hide() { sr.setEnabled(false); }

    friend class GeneralSpriteEffectMana;
};

inline constexpr float kEveryFixedStep = 0;

// The effects of one kind: a pool, and how they are stepped.
template <class Effect>
class EffectPool {
public:
    EffectPool(GeneralSpriteEffectMana& scheduler, float interval)
        : scheduler_(scheduler), UPDTime(interval) {}

    // An effect that is shown and stepped from now on, or null when `effectMax` are live already.
    Effect* take(int effectMax);
    int liveCount() const {
        int live = 0;
        for (const auto& effect : PoolList.poolList)
            live += effect->isPoolOK ? 0 : 1;
        return live;
    }

private:
    GeneralSpriteEffectMana& scheduler_;
    float UPDTime;
    PoolParentClassMana<Effect> PoolList;
};

class GeneralSpriteEffectMana : public engine::Component {
public:
    GeneralSpriteEffectMana();
    ~GeneralSpriteEffectMana() override;

    // An effect driven by arrays, for the caller to Set. These have no cap.
    GeneralSpriteEffectOne_Simple2_DataArray& GetPoolObj_Simple2_DataArray();

    // Steps an effect about every `time` seconds, or at every fixed step, until it has ended.
    void AddUPDList(float time, GeneralSpriteEffectOne& effect);
    void AddFUPDList(GeneralSpriteEffectOne& effect) { FUPDList.push_back(&effect); }

    void onFrame() override;
    void onFixedStep() override;
    // What is still live when the battle screen goes is put away, so that the next battle starts clean.
    void onDisable() override;

private:
    using Effects = std::vector<GeneralSpriteEffectOne*>;
    struct Bucket {
        float interval = 0;
        float gathered = 0;
        Effects effects;
    };

    static void step(Effects& effects, float time);

    std::vector<Bucket> UPDList;
    Effects FUPDList;
    std::unique_ptr<EffectPool<GeneralSpriteEffectOne_Simple2_DataArray>> PoolList_Simple2_DataArray;
};

template <class Effect>
Effect* EffectPool<Effect>::take(int effectMax) {
    if (liveCount() >= effectMax) return nullptr;
    Effect& effect = PoolList.getOrMake(scheduler_);
    effect.sr.setEnabled(true);
    if (UPDTime != kEveryFixedStep) {
        scheduler_.AddUPDList(UPDTime, effect);
    } else {
        scheduler_.AddFUPDList(effect);
    }
    return &effect;
}
