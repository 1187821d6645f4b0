// One of the four screens: title, map, battle and hero. Each is a tree of the one scene, switched on and off.
#pragma once

#include "engine/scene/component.h"

#include <string_view>

class ISceneMana : public engine::Component {
public:
    // Opens the game on this screen.
    virtual void SceneInitAndReInitAndStart() = 0;
    virtual void SceneEnd() = 0;
};

// The root for a screen: switched off, at the world's origin, and known to the driver by `name`.
engine::Node& addScreenRoot(engine::Node& scene, std::string_view name);
