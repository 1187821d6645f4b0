/*
 * Defines the map screen with empty steps: init leaves inst null, so the facade's calls skip the
 * screen. It defines the same methods as map_screen.cpp, so a program can link only one of them.
 */
#include "engine/scene/node.h"
#include "map/screen/map_screen.h"
#include "shell/startup/explicit_init.h"

void MapSelectSceneMana::init() {}
void MapSelectSceneMana::SceneInitAndReInitAndStart() {}
void MapSelectSceneMana::SceneEnd() {}
engine::Task<> MapSelectSceneMana::SceneFeadNow(MapSelectSceneStartType) {
    co_return;
}
MapSelectSceneMana& buildMapScreen(engine::Node& scene) {
    engine::Node& root = addScreenRoot(scene, "map");
    root.add<InstInitManaInScene>();
    return root.add<MapSelectSceneMana>();
}
