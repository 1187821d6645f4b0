/*
 * Sends a treasure box or a coin from an enemy's position; when GetEffect gives null, nothing
 * flies. The target node must be set before either call.
 */
#include "combat/effects/battle_effects.h"

#include "combat/effects/sprites/pickup.h"

using Pickup = GeneralSpriteEffectMana_GetBattleItemCoinOther::Kind;

void BattleEffectMana::effectStart_takarabako(engine::Vec2 enemyPos) const {
    if (auto* box = getBattleItemCoinOtherEffect->GetEffect(Pickup::Treasure)) box->Set(enemyPos, *my);
}

void BattleEffectMana::effectStart_coin(engine::Vec2 enemyPos) const {
    if (auto* coin = getBattleItemCoinOtherEffect->GetEffect(Pickup::Coin)) coin->Set(enemyPos, *my);
}
