// The guide to equipping an item, shown after the first game over.
#pragma once

#include "engine/scene/component.h"

class MapSelectAndHeroEditTutorialMana : public engine::Component {
public:
    bool IsEnd() const;
    bool IsTutorialStart() const;
    void TutorialStart();
    void Del();
};
