// What the player is told about each level bonus, in the current language.
#pragma once

#include <string>
#include <string_view>

namespace MaxLVBunusMana {

struct Description {
    std::string announcement; // for the pop-up and the game over
    std::string listText;
};

// Of the bonus at a threshold of LvList; empty for any other level.
Description describe(int threshold);
// The picture of what it gives; empty when it gives no item.
std::string_view pictureOf(int threshold);

// The first threshold above `bestLV`, or above the player's best for -1, and its announcement (setumei).
// Past the last threshold they are -1 and empty.
void GetGameOverNextMaxLVBunusSetumei(std::string& text, int& lv, int bestLV);
// "You reached level…", with the level at `percent` of the text's size.
std::string levelReachedText(int level, int percent);

} // namespace MaxLVBunusMana
