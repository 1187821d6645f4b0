// Builds what stands on the battle field before any actor does. Call it after buildBattleEffects.
#pragma once

namespace engine {
class Node;
}
class BattleMapMana;
class EnemyDamageEffectMana;
class MapObjOne;
class MapSordObj;
class MyMana;

struct BattleStage {
    BattleMapMana& backgrounds;
    // Its node carries a collider of the kind contact::kGuardedSword.
    MapSordObj& guardedSword;
    EnemyDamageEffectMana& hitBursts;
};

// Also makes the cursors and the boundary lines, which are reached by their `inst`.
BattleStage buildBattleStage(engine::Node& field);
// Shows the hero to the stage and the effects, once he is built, and gives him and his sword their shadows.
void introduceHero(const BattleStage& stage, MyMana& hero);

// The title's backdrop, which no stage uses.
inline constexpr int kTitleBackground = 21;
// A background of the table, switched off and with no variant chosen; null when it has none of that id.
// Its layers follow the camera that draws the layer of `parent`.
MapObjOne* buildBackground(engine::Node& parent, int id);
