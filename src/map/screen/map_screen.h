// The map screen.
#pragma once

#include "engine/task/task.h"
#include "map/start_type.h"
#include "shell/screens/screen.h"

class MapSelectSceneMana : public ISceneMana {
public:
    void init();
    void SceneInitAndReInitAndStart() override;
    void SceneEnd() override;
    engine::Task<> SceneFeadNow(MapSelectSceneStartType startType);
};

// Its root also carries the screen's InstInitManaInScene.
MapSelectSceneMana& buildMapScreen(engine::Node& scene);
