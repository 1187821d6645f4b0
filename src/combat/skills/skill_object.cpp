/*
 * Cancels tweens and delayed calls depth first: the node, its components, then each child's
 * subtree.
 */
#include "combat/skills/skill_object.h"

void skill::stopTweens(const engine::Node& node) {
    engine::tween::kill(node);
    for (const engine::Component* component : node.components())
        engine::tween::kill(*component);
    for (const engine::Node* child : node.children())
        stopTweens(*child);
}
