// The temple's two exchanges of worn skills, paid in crystals. The result is drawn before the price is
// shown; where there is nothing to draw, the exchange ends there and costs nothing.
#pragma once

#include "data/items/item.h"

class SkillRandWindow;

namespace skill_exchange {

inline constexpr int kRandomCost = 3;
// Skills of this rarity and above cannot be traded up.
inline constexpr int kRarityLimit = 7;

// The crystals for trading one to three skills of a rarity up.
int upperCost(int skills, int rarity);

// Offers another skill of the same rarity for this one.
void offerRandom(const ItemOne& given, SkillRandWindow& roulette);
// Offers one skill of the next rarity for these.
void offerUpper(const ItemList& given, SkillRandWindow& roulette);

} // namespace skill_exchange
