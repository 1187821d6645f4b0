// Makes the icons of new nodes, and draws the lines between them.
#pragma once

#include "engine/scene/component.h"

#include <vector>

class MapInfoOne_OPD;
class WorldTypeMapIcoObjList;

class MapRootSystemIcoButtonMana : public engine::Component {
public:
    // Gives an icon to each of these nodes that has none. Does nothing without a world.
    void GenerateMapIcoButton_FromMRS(const std::vector<MapInfoOne_OPD*>& groupList,
                                      WorldTypeMapIcoObjList* worldType);
    void SetNextLine(WorldTypeMapIcoObjList& worldType);
};
