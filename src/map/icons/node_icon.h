// A node's icon on the map screen.
#pragma once

#include "engine/scene/component.h"

class MapSelectIcoButtonOne : public engine::Component {
public:
    // Rewrites its texts from the node.
    void MapOptionTextUpdate();
    void OffVisible();
    // Hides it and returns it to its pool.
    void Delete();
};
