/*
 * Adds a named node to the scene, switches it off and marks it as a screen.
 */
#include "shell/screens/screen.h"

#include "engine/scene/node.h"
#include "engine/ui/landmark.h"

engine::Node& addScreenRoot(engine::Node& scene, std::string_view name) {
    engine::Node& root = scene.addChild(name);
    root.setActive(false);
    root.add<engine::Landmark>(engine::Landmark::Kind::Screen);
    return root;
}
