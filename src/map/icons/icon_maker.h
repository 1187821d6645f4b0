// Makes the icons of new nodes, and draws the lines between them.
#pragma once

#include "shell/loop/pools.h"

#include <vector>

class MapInfoOne_OPD;
class MapSelectIcoButtonOne;
class WorldTypeMapIcoObjList;

class MapRootSystemIcoButtonMana : public engine::Component {
public:
    // Gives an icon to each of these nodes that has none. Does nothing without a world.
    void GenerateMapIcoButton_FromMRS(const std::vector<MapInfoOne_OPD*>& groupList,
                                      WorldTypeMapIcoObjList* worldType) const;
    static void SetNextLine(WorldTypeMapIcoObjList& worldType);

    Template<MapSelectIcoButtonOne> mapIcoP;
};

// Adds to the map layer the places for the icons and, under them, for their clearings.
MapRootSystemIcoButtonMana& buildIconMaker(engine::Node& mapLayer);
