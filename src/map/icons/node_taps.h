// What a tap on a node does.
#pragma once

class MapInfoOne_OPD;

// Opens the stage's preview or the town, takes a warp, or says why it cannot.
void MapSelectButtonON(MapInfoOne_OPD& info);
