// Builds the skills: their launchers on the battle field, and the gauges and the cut-in on the HUD.
#pragma once

namespace engine {
class Node;
}
class MySkill_KakuseiMana;

// All of it, with MySkillMana. `field` is at the world's origin and `hud` is a canvas. The gauges take the
// HUD's upper left, under the header. Call it after buildBattleEffects.
MySkill_KakuseiMana& buildSkills(engine::Node& field, engine::Node& hud);
