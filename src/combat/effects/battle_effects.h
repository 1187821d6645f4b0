// Where the battle's actors find its visual services.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

class EffectMapQVRParticleMana;
class EffectNumMana;
class GeneralSpriteEffectMana;
class GeneralSpriteEffectMana_EneAddEffect;
class GeneralSpriteEffectMana_EneAttackWarning;
class GeneralSpriteEffectMana_EneDamageEffect;
class GeneralSpriteEffectMana_GetBattleItemCoinOther;
class GeneralSpriteEffectMana_SimpleSpParaPara;

class BattleEffectMana : public engine::Component {
public:
    static inline BattleEffectMana* inst = nullptr;

    BattleEffectMana() { inst = this; }
    ~BattleEffectMana() override { inst = nullptr; }

    // A treasure box (takarabako) or a coin flies from there to the hero, unless too many do already.
    void effectStart_takarabako(engine::Vec2 enemyPos) const;
    void effectStart_coin(engine::Vec2 enemyPos) const;

    EffectNumMana* effectNumMama = nullptr;
    GeneralSpriteEffectMana* generalSpriteEffectMana = nullptr;
    GeneralSpriteEffectMana_EneAddEffect* enemyAddEffect = nullptr;
    GeneralSpriteEffectMana_EneAttackWarning* eneAttackWarningEffect = nullptr;
    GeneralSpriteEffectMana_EneDamageEffect* hitSparks = nullptr;
    GeneralSpriteEffectMana_GetBattleItemCoinOther* getBattleItemCoinOtherEffect = nullptr;
    // One for the meteors' smoke and one for the arrows' flashes, so that neither uses up the other's cap.
    GeneralSpriteEffectMana_SimpleSpParaPara* smoke = nullptr;
    GeneralSpriteEffectMana_SimpleSpParaPara* flashes = nullptr;
    EffectMapQVRParticleMana* motes = nullptr;
    // The hero.
    engine::Node* my = nullptr;
};
