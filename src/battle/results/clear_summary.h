// The summary panel of a cleared stage's result.
#pragma once

#include "engine/scene/component.h"

class StageClearUI_InfoMatme : public engine::Component {
public:
    // Takes the hit points as they were before the rewards were paid.
    static void BattleClearInit(double hp, double hpm);
};
