// The composed texts of the arena's windows. The compact scripts set a name and its value on one line.
#pragma once

#include <string>

namespace arena_texts {

std::string percent(float value);

// A panel: the record under its heading, the top share, and the upgrade-stone bonus in percent.
std::string standing(const std::string& heading, const std::string& record, const std::string& topShare,
                     float bonus);
std::string unknownStanding(const std::string& heading);

// The captions of the three ways in. The free one counts down while there are seconds left.
std::string freeEntry();
std::string freeEntryIn(double secondsLeft);
std::string crystalEntry();
std::string videoEntry(bool isWatched);

} // namespace arena_texts
