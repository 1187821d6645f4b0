// The hero's status and equipment screen.
#pragma once

#include "shell/screens/screen.h"

class HeroEditMana : public ISceneMana {
public:
    void init();
    void SceneInitAndReInitAndStart() override;
    void SceneEnd() override;
};

HeroEditMana& buildHeroScreen(engine::Node& scene);
