// How experience is shown on the things that grow by it: the two shadow swords and the gold crystal.
#pragma once

#include "save/player_state.h"

#include <string>

namespace engine {
class Image;
}
class GlyphTextCvsW;

// The experience at which the target's level ends; with a `plusLV` of -1, at which it began.
double GetNextLvLienExp(DataVI38W::ItemEXPType target, double exp, int plusLV = 0);
bool isLastLevel(DataVI38W::ItemEXPType target, double exp);

// Fills the bar as far as `exp` has come within its level, and writes the figures.
void showLevelProgress(engine::Image& bar, GlyphTextCvsW& figures, DataVI38W::ItemEXPType target, double exp);
// The gold crystal's bonus at that experience, as "+6.00%".
std::string coinBonusText(double exp);
