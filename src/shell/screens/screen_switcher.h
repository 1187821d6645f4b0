// Knows the four screens, and opens the game on those whose roots the scene was built with switched on, or
// else on the title.
#pragma once

#include "engine/scene/component.h"

#include <vector>

class BattleSceneMana;
class HeroEditMana;
class ISceneMana;
class MapSelectSceneMana;
class TitleSceneMana;

class SceneManaInit : public engine::Component {
public:
    static inline SceneManaInit* inst = nullptr;

    SceneManaInit() { inst = this; }
    ~SceneManaInit() override { inst = nullptr; }

    // The last step of start-up.
    void AllSceneInitAndReInitAndStrat();

    void onCreate() override;

    // Destroyed once it has been left.
    engine::Handle<TitleSceneMana> titleSceneMana;
    MapSelectSceneMana* mapSelectSceneMana = nullptr;
    BattleSceneMana* battleSceneMana = nullptr;
    HeroEditMana* heroEditMana = nullptr;

private:
    std::vector<ISceneMana*> openScene;
};
