// Managers that start-up initialises by an explicit call, in a fixed order, rather than on creation.
#pragma once

#include "engine/scene/component.h"

#include <vector>

class InstInitExt : public engine::Component {
public:
    virtual void InstInit() = 0;
};

// One screen's list of them, on the screen's root.
class InstInitManaInScene : public engine::Component {
public:
    void InstInit() const {
        for (InstInitExt* manager : instInitList)
            manager->InstInit();
    }

    std::vector<InstInitExt*> instInitList;
};
