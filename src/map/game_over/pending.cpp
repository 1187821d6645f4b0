/*
 * Gives the three game-over steps of the map screen empty bodies and attaches their component to
 * the screen's node.
 */
#include "engine/scene/node.h"
#include "map/game_over/game_over.h"
#include "map/screen/map_screen.h"

void MapSelectGameOverMana::GameOverInit() {}
void MapSelectGameOverMana::GameOverWindowStart() {}
void MapSelectGameOverMana::MapSelectStartFromGameOver() {}
MapSelectGameOverMana& buildGameOver(MapSelectSceneMana& screen) {
    return screen.node().add<MapSelectGameOverMana>();
}
