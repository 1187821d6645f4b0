// Marks a node as something that a player would name, so that the driver can list it and wait for it.
// Its name is the node's. Buttons need no mark.
#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

namespace engine {

class Landmark : public Component {
public:
    enum class Kind { Screen, Window };

    explicit Landmark(Kind kind) : kind(kind) {}

    const Kind kind;
    // Whether it takes input now. Unset, it does as soon as it is active, uncovered and at rest.
    Callback<bool()> isReady;
};

} // namespace engine
