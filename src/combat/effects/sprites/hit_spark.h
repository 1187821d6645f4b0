// The spark of one hit.
#pragma once

#include "combat/effects/sprites/scheduler.h"

class GeneralSpriteEffectOne_EneDamageEffect : public GeneralSpriteEffectOne {
public:
    using GeneralSpriteEffectOne::GeneralSpriteEffectOne;

    // Plays from that frame on. A critical spark is fiery and in front of the others.
    void Set(std::size_t frame, engine::Vec2 point, float effectScale);
    void SetCritical(std::size_t frame, engine::Vec2 point, float effectScale);
    void UPD(float time) override;

    SpriteFrames spA;

private:
    std::size_t num = 0;
};

class GeneralSpriteEffectMana_EneDamageEffect : public engine::Component {
public:
    GeneralSpriteEffectMana_EneDamageEffect(GeneralSpriteEffectMana& scheduler, SpriteFrames frames);

    // A spark for the caller to Set, or null when too many show.
    GeneralSpriteEffectOne_EneDamageEffect* GetEffect();

    EffectPool<GeneralSpriteEffectOne_EneDamageEffect> pool;

private:
    SpriteFrames spA;
};
