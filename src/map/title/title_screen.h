// The title screen.
#pragma once

#include "shell/screens/screen.h"

class TitleSceneMana : public ISceneMana {
public:
    void SceneInitAndReInitAndStart() override;
    // Destroys the screen.
    void SceneEnd() override;
};

TitleSceneMana& buildTitleScreen(engine::Node& scene);
