// Decides when the battle tutorial and the first-equipment guide run. Once the player is past one, it is
// removed until the game is started again.
#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

class BattleData_OnPlayerData;
class BattleTutorialMana;
class MapSelectAndHeroEditTutorialMana;

class TutorialMana : public engine::Component {
public:
    static inline TutorialMana* inst = nullptr;

    TutorialMana() { inst = this; }
    ~TutorialMana() override { inst = nullptr; }

    // Whether the battle being started has a tutorial.
    static bool IsBattleTutorial(const BattleData_OnPlayerData* currentBattleData);
    // Hands over to the tutorial. True while it holds the battle.
    static bool OnBattleTutorial(bool fast, const engine::Action& endfunc,
                                 const BattleData_OnPlayerData& currentBattleData);

    // Whether the equipment guide is due, as it is after the first game over; and its start.
    static bool IsFirstGameOverGetItemEq();
    static void OnFirstGameOverGetItemEq();

    // Their builders set these.
    BattleTutorialMana* battleTutorialMana = nullptr;
    engine::Handle<MapSelectAndHeroEditTutorialMana> _MapSelectAndHeroEditTutorialMana; // it may end itself
};
