// Builds the windows that open over the map: the stage preview, the towns, the shops and the options.
#pragma once

class MapSelectSceneMana;

// Also binds the map's buttons that open them. PopWindowMana must exist by now.
void buildTownWindows(MapSelectSceneMana& map);
