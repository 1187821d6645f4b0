// What the blacksmith (kaziya) sells: equipment slots, and levels for skill slots. Both outlast the run.
#pragma once

#include "engine/core/callback.h"
#include "town/blacksmith/slot_power.h"

#include <string>

namespace KaziyaMana {

// The slot of the box last opened, which the backend's events report.
inline int CurrentSlotID = 0;

// Offers to unlock (kaizyo) an equipment slot. `completion` runs once it is bought.
void Open_SlotKaizyo(int slot, const engine::Action& completion);
// Offers the next level of a skill slot, from a blacksmith of level `upgradeKanouLV`.
void Open_SkillSlotUpgrade(int slot, int upgradeKanouLV);

// The first locked equipment slot, and its price; -1 when none is locked.
int firstLockedSlot();
double NextCostSlotOpen();
// Whether there is such a slot and the player can pay for it.
bool IsCoinOKNextCostSlotOpen();

// What a skill slot of that level gives, in words.
std::string slotBonusText(int lv);

} // namespace KaziyaMana
