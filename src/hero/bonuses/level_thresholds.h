// The best levels at which permanent bonuses unlock. GameDataMana applies the bonuses.
#pragma once

#include <array>

namespace MaxLVBunusMana {

inline constexpr std::array LvList{3,  5,  10, 16,  25,  30,  35,  40,  45,  47,  50,  55,  60,  65,
                                   70, 80, 90, 100, 110, 120, 150, 175, 185, 200, 250, 300, 400, 500};

// The best level of which the player has been told; -1 until the first battle or return to the map.
inline int parentBestLV = -1;

// The thresholds of the auto-attack and of the gold crystal.
int GetZidouKougekilLV();
int GetGoldCrystalLV();
// The first threshold above `level`; past the last one, the first of all.
int GetNextLV(int level);
// Remembers the best level, so that a threshold passed in this battle can be announced.
void BattleStartData_NormalBattleType();
// Announces the lowest of the thresholds passed since then. True if there was one.
bool OpenAndHantei();

} // namespace MaxLVBunusMana
