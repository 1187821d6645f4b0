/*
 * Wakes the listed nodes one at a time, three frames each, puts back what was off, and then
 * destroys the component.
 */
#include "shell/startup/warm_up.h"

#include "engine/scene/node.h"

using engine::Node;

engine::Task<> OneActiveInit::FastFetchActive() {
    co_await engine::wait::frames(2);
    for (Node* target : list) {
        const std::vector<Node*> wereOff = Func(target);
        co_await engine::wait::frames(3);
        // Only nodes that were off are switched off again, so an ancestor that was already on
        // stays on.
        for (Node* node : wereOff)
            node->setActive(false);
    }
    co_await engine::wait::frames(2);
    destroy();
}

std::vector<Node*> OneActiveInit::Func(Node* targetTF) {
    std::vector<Node*> wereOff;
    for (Node* node = targetTF; node; node = node->parent()) {
        if (!node->activeSelf()) wereOff.push_back(node);
    }
    for (Node* node : wereOff)
        node->setActive(true);
    return wereOff;
}
