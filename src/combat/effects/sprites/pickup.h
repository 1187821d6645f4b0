// The coins and treasure boxes that a beaten enemy leaves. Each starts off away from the hero, wheels round,
// flies to him ever faster and melts into him.
#pragma once

#include "combat/effects/sprites/scheduler.h"

class GeneralSpriteEffectOne_GetBattleItemCoinOther : public GeneralSpriteEffectOne {
public:
    using GeneralSpriteEffectOne::GeneralSpriteEffectOne;

    // Its picture, and the scale that it grows to.
    void SetSp(const engine::Sprite* sprite, float size);
    void Set(engine::Vec2 pos, const engine::Node& target);
    void UPD(float step) override;

private:
    engine::Vec2 goal() const;
    float bearing() const;
    void turn(float step);
    void fly(float step);
    void melt();

    const engine::Node* targetTF = nullptr;
    float maxSize = 1;
    float time = 0;
    float direction = 0; // degrees
    bool collected_ = false;
};

class GeneralSpriteEffectMana_GetBattleItemCoinOther : public engine::Component {
public:
    enum class Kind { Coin, Treasure };

    explicit GeneralSpriteEffectMana_GetBattleItemCoinOther(GeneralSpriteEffectMana& scheduler)
        : pool(scheduler, kEveryFixedStep) {}

    // One for the caller to Set, or null when too many fly. Coins are refused long before boxes are.
    GeneralSpriteEffectOne_GetBattleItemCoinOther* GetEffect(Kind coin_item);

    EffectPool<GeneralSpriteEffectOne_GetBattleItemCoinOther> pool;

private:
    // The icons of the interface, resized for the field.
    engine::Sprite coinSp;
    engine::Sprite itemSp;
};
