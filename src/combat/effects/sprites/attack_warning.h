// The icon over an enemy that is charging an attack. It stays in view when the enemy is not.
#pragma once

#include "combat/effects/sprites/scheduler.h"

class EnemyOneMana;

class GeneralSpriteEffectOne_EneAttackWarning : public GeneralSpriteEffectOne {
public:
    using GeneralSpriteEffectOne::GeneralSpriteEffectOne;

    void Set(const EnemyOneMana& enemy, float size, bool isMuteki);
    void UPD(float time) override;

private:
    enum class State { Growing, Holding, Shrinking, Vanishing };

    // True when it had to leave its enemy to stay in view.
    bool hover();
    void grow(float time, bool atEdge);

    const EnemyOneMana* ene = nullptr;
    State animeType = State::Growing;
    float cScale = 0;
    float maxSize = 0;
    float eneH = 0;
    float time1 = 0;
    float time2 = 0;
};

class GeneralSpriteEffectMana_EneAttackWarning : public engine::Component {
public:
    GeneralSpriteEffectMana_EneAttackWarning(GeneralSpriteEffectMana& scheduler, const engine::Sprite* icon)
        : pool(scheduler, kEveryFixedStep), icoSp(icon) {}

    // An attack that cannot be interrupted (muteki) has a larger, red icon. Null when too many show.
    GeneralSpriteEffectOne_EneAttackWarning* StartEneAttackWarning(const EnemyOneMana& ene, bool isMuteki);

    EffectPool<GeneralSpriteEffectOne_EneAttackWarning> pool;

private:
    const engine::Sprite* icoSp;
};
