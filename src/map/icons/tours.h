// The plans of the two tours over the map: the reveal after a win, and the sweep back after a game over.
#pragma once

#include <span>
#include <vector>

class MapSelectIcoButtonOne;

using IconBand = std::vector<MapSelectIcoButtonOne*>;

// A world's icons in bands from the bottom up: node 0, node 1, and the others by tenths of the map's height.
std::vector<IconBand> Get10SplitMapList(std::span<MapSelectIcoButtonOne* const> icons);
// The middle one, from left to right, of a band's icons that have a change to draw. Null when none has.
const MapSelectIcoButtonOne* middleOfPending(IconBand band);
// How long the sweep takes from that row back to the start.
float sweepSeconds(int deepestRow);
