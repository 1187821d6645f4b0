// What the bot does between battles. Each errand starts and ends on the map, and does nothing when there is
// nothing to gain by it.
#pragma once

class MapInfoOne_OPD;

namespace drive {

class Hand;

// In map_errands.cpp.
void tapNode(Hand& hand, const MapInfoOne_OPD& node);
// From the choice of a start level, where he skips what is free to skip.
void startRun(Hand& hand);
// Goes to the next battle, or through a warp.
void setOut(Hand& hand);

// In town_errands.cpp. The hospital, the blacksmith and the shop of the newest town.
void visitTown(Hand& hand);
// From the game over's choices: the last shop, the experience, and on.
void endRun(Hand& hand);

// In hero_errands.cpp.
void equip(Hand& hand);
// Feeds spare items to a shadow sword.
void absorb(Hand& hand);
void spendStones(Hand& hand);

} // namespace drive
