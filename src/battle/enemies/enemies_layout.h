// Builds the enemies' side of the battle field. Call it after buildBattleEffects and buildBattleStage.
#pragma once

namespace engine {
class Node;
}
class EnemyAttackMana;
class EnemyDamageEffectMana;
class EnemyMana_CommonType;
class EnemyMana_NormalType;
class EnemyMana_SlimeTougizyouType;

// The caller sets each spawner's `_MainBattleMana`.
struct BattleEnemies {
    EnemyMana_CommonType& pool;
    EnemyMana_NormalType& normalSpawner;
    EnemyMana_SlimeTougizyouType& slimeSpawner;
    EnemyAttackMana& attacks;
};

// `field` stands at the world's origin.
BattleEnemies buildBattleEnemies(engine::Node& field, EnemyDamageEffectMana& hitBursts);
