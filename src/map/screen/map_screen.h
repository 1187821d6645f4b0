// The screen between battles: the route map under a header, with the buttons that lead everywhere else.
#pragma once

#include "engine/task/task.h"
#include "map/start_type.h"
#include "shell/screens/screen.h"

class MapSelectAllEventMana;
class MapSelectUIMana;

class MapSelectSceneMana : public ISceneMana {
public:
    // For information only: what gates input is MapSelectMediator::IsMSMC_OK.
    enum class MapSelectMode {
        未設定orその他のシーン, // not entered yet
        開始アニメ,             // being entered
        操作可能,               // the player's
        バトル開始アニメ,       // leaving for a battle
        ゲームオーバ開始,       // showing the game over
    };

    // Null before init().
    static inline MapSelectSceneMana* inst = nullptr;
    ~MapSelectSceneMana() override { inst = nullptr; }

    void init();
    void SceneInitAndReInitAndStart() override;
    void SceneEnd() override;

    // Switches the screen on and starts it.
    engine::Task<> SceneFeadNow(MapSelectSceneStartType startType);
    // Starts the screen that is already on. It is over when the map stands; its tour may still be running.
    engine::Task<> mapSelectSceneStart(MapSelectSceneStartType startType);
    // Leaves for the battle on a node, or in an arena of TConst's.
    void BattleStart(int MapInfoUID);

    static MapSelectMode GetMapSelectSceneMode() { return inst->currentMapSelectSceneMode; }

    MapSelectUIMana* mapSelectUIMana = nullptr;
    MapSelectAllEventMana* mapSelectAllEventMana = nullptr;
    // The canvas for the windows that open over the map.
    engine::Node* windows = nullptr;

private:
    MapSelectMode currentMapSelectSceneMode = MapSelectMode::未設定orその他のシーン;
};

// Its root also carries the screen's InstInitManaInScene.
MapSelectSceneMana& buildMapScreen(engine::Node& scene);
