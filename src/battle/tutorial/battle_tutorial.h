// The hints of the first two battles.
#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

class BattleTutorialMana : public engine::Component {
public:
    bool CHECK(bool fast, const engine::Action& endfunc, int row);
    void Del();
};
