// Builds the battle's visual services. Call it first: whoever is built later finds them all in
// BattleEffectMana::inst.
#pragma once

namespace engine {
class Node;
}
class BattleEffectMana;
class BattleStartBonusEffect;
class ShadowOne;
class WarningTextAnime;

BattleEffectMana& buildBattleEffects(engine::Node& field);

// A drop shadow, as a child of its actor.
ShadowOne& buildShadow(engine::Node& actor);

// The boss warning: its banner goes on the battle's UI canvas, and its red wash over the field.
WarningTextAnime& buildBossWarning(engine::Node& field, engine::Node& canvas);
BattleStartBonusEffect& buildBonusQuestIntro(engine::Node& field);
