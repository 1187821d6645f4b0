// Shows the icons of the current world and takes their taps.
#pragma once

#include "engine/scene/component.h"
#include "map/start_type.h"

#include <vector>

class MapSelectIcoButtonOne;
class WorldTypeMapIcoObjList;

class MapSelectIcoButtonMana : public engine::Component {
public:
    static inline MapSelectIcoButtonMana* inst = nullptr;

    // Shows a world's icons, centred on a node, or on none for -1.
    void SetFieldType(WorldTypeMapIcoObjList& world, const std::vector<MapSelectIcoButtonOne*>& icons,
                      MapSelectSceneStartType startType, bool maskAnime, int zahyouMapInfoUID);
    // Fits the scroll range to the icons.
    void SetLastScrollHani(const std::vector<MapSelectIcoButtonOne*>& icons);
};
