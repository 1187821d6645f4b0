// Measures one skill or sword in battle, so that it can be compared with others. Unlike the bot's play it
// cheats: it hands the item over, and the guarded sword cannot break.
#pragma once

#include "drive/session.h"

namespace drive {

// Hit points taken off enemies in a second. What a blow deals beyond a kill does not count.
struct TrialResult {
    double swordDamage = 0;
    double skillDamage = 0;
};

// Fights the map's next battle, or the one that is on, for that long with no skill but this one, or with this
// sword and no skill. The battle starts again before it can end, so trials may follow each other.
TrialResult trial(Session& session, int itemID, double seconds);

} // namespace drive
