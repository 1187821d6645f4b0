// The upgrades bought with upgrade stones: their costs, values and limits. Only their levels are saved; the
// stones spent follow from those, so lowering a level refunds it. Nothing here requests a save.
#pragma once

#include "save/player_state.h"

#include <span>

namespace KyoukasekiMana {

// The resets that a save gets for free.
inline constexpr int SystemResetOKTimes = 3;

// Every upgrade, in the order of their numbers.
std::span<const DataVI38W::ItemEXPType> KyoukasekiTypeA();

int GetLV(DataVI38W::ItemEXPType type);
// The highest level; -1 for a kind that is no upgrade.
int LimitLV(DataVI38W::ItemEXPType type);
// The stones that the level after `lv` costs.
double GetCost(DataVI38W::ItemEXPType type, int lv);
// The upgrade's value `plusLV` levels above the current one: a percentage or a count.
float GetParameter(DataVI38W::ItemEXPType type, int plusLV);
// The best level that the next purchase requires, or -1.
int KyoukaZyoukenLV(DataVI38W::ItemEXPType type);

// The stones spent on one upgrade, and on all.
double GetUSEKyoukaseki(DataVI38W::ItemEXPType type);
double GetALLUSEKyoukaSeki();
// Buys a level if the stones suffice. The caller checks the limit and the required best level.
bool LVUP(DataVI38W::ItemEXPType type);
// Takes every upgrade back to level 0.
void LVReset();
int GetLeftResetTicket();
void UseLeftResetTicket();

// The stones granted for a run that reached level `lv`.
int GetKyoukaSekiTimes(int lv);

} // namespace KyoukasekiMana
