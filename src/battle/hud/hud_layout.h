// Builds what the player reads while he fights. `hud` is the battle's canvas, inside the safe area.
#pragma once

namespace engine {
class Node;
}
class BattleMainUI;
class BattlePlayerLogMana;
class BattleSceneMana;

// The header takes this much of the top.
inline constexpr float kBattleHeaderHeight = 96;

// Its logic goes on `hud` itself, so that all of the canvas fades at a game over and is left out of the
// battle's last still.
BattleMainUI& buildBattleHeader(engine::Node& hud);
BattlePlayerLogMana& buildBattleLog(engine::Node& hud);
// The developers' buttons, if they are switched on.
void buildBattleControls(engine::Node& hud, BattleSceneMana& screen);
