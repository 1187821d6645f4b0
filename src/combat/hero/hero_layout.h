// Builds the hero with his sword, its hit window, the shadow swords and the hit resolution.
#pragma once

namespace engine {
class Node;
}
class EnemyDamageEffectMana;
class MyMana;

// `field` is at the world's origin. Call it after buildBattleEffects.
MyMana& buildHero(engine::Node& field, EnemyDamageEffectMana& hitBursts);
