// What a piece of equipment adds to the stats. Its kind says what its numbers mean.
#pragma once

class ItemOne;
struct BattleStats;

void addItemStats(BattleStats& stats, const ItemOne& item);
