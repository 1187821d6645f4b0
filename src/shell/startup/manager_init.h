// The step of start-up that initialises the managers, a group in each frame.
#pragma once

#include "engine/scene/component.h"
#include "engine/task/task.h"

class ADGameMana;
class AudioMana_BGM;
class AudioMana_Sound;
class GameBattleCamera;
class InstInitManaInScene;
class SceneTransitonAnimeMana;
class ZandriMana;

struct OtherInit {
    // Only the first call does anything.
    engine::Task<> Init();

    InstInitManaInScene* instInitMana_MapSelectScene = nullptr;
    InstInitManaInScene* instInitMana_BattleScene = nullptr;
    GameBattleCamera* gameBattleCamera = nullptr;
    SceneTransitonAnimeMana* sceneTransitionMana = nullptr;
    AudioMana_BGM* _AudioMana_BGM = nullptr;
    AudioMana_Sound* _AudioMana_Sound = nullptr;
    ZandriMana* _ZandriMana = nullptr;
    ADGameMana* _ADGameMana = nullptr;
    bool isInit = false;
};
