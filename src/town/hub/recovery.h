// The hospital's recovery (kaihuku), which each town sells once in a run.
#pragma once

#include "engine/core/callback.h"

class MapInfoOne_OPD;

struct RecoveryOffer {
    // Both the amount and the price grow with the town's level.
    static RecoveryOffer atLevel(int level);

    float kaihuku_s100 = 0; // the percentage of the maximum that it restores
    double coinCost = 0;
    int crystalCost = 0;
};

// Offers the town's recovery for coins or crystals. `bought` runs before the status screen shows the gain.
void offerRecovery(const MapInfoOne_OPD& town, const engine::Action& bought);
