// The battle screen.
#pragma once

#include "shell/screens/screen.h"

class BattleSceneMana : public ISceneMana {
public:
    static inline BattleSceneMana* inst = nullptr;

    void init();
    void SceneInitAndReInitAndStart() override;
    void SceneEnd() override;
    void SceneFeadNow(int MapInfoUID);
    // Calls BattleAnimeManaStart on the manager of the mode that the id selects.
    void startOpeningStaging(int MapInfoUID);
};

// Its root also carries the screen's InstInitManaInScene.
BattleSceneMana& buildBattleScreen(engine::Node& scene);
