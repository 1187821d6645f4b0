// Switches costly objects on for a few frames behind the loading screen, so that their first real showing
// does not stall. It removes itself afterwards.
#pragma once

#include "engine/scene/component.h"
#include "engine/task/task.h"

#include <vector>

class OneActiveInit : public engine::Component {
public:
    engine::Task<> FastFetchActive();

    std::vector<engine::Node*> list;

private:
    // Switches on a node and its ancestors, and gives those that were off.
    static std::vector<engine::Node*> Func(engine::Node* targetTF);
};
