// Treasure-box points, kept for each box level from 4 to 10, and what they buy: a node's drop made certain.
// Nothing here requests a save.
#pragma once

#include "save/player_state.h"

namespace ItemKakuteiBoxCostSkillMana {

// The counter of a box level. Any other level is logged and counts as 4.
DataVI38W::ItemEXPType GetType(int LV);
int GetCurrentTakarabakoPoint(int LV);
// The cap shown to the player; the counters do not enforce it.
int MaxLimitTakarabakoPoint(int LV);
// The points that one exchange takes.
int GetCost(int LV);
void UseTakarabakoPoint(int LV);
void PlusTkarabakoPoint(int LV);

// The drop chosen as the node's guaranteed item box, or -1.
int GetChangeItemKakuteiTakarabakoMapItemNum(int MapInfoUID);
void SetChangeItemKakuteiTakarabako(int MapInfoUID, int mapItemNum);

} // namespace ItemKakuteiBoxCostSkillMana
