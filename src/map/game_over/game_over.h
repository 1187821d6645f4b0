// The end of a run, shown on the map screen.
#pragma once

#include "engine/scene/component.h"

class MapSelectSceneMana;

class MapSelectGameOverMana : public engine::Component {
public:
    // The map screen is entered from a lost battle; and its sweep back over the map has ended.
    void GameOverInit();
    void GameOverWindowStart();
    // The next run's map stands.
    void MapSelectStartFromGameOver();
};

MapSelectGameOverMana& buildGameOver(MapSelectSceneMana& screen);
