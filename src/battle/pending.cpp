#include "battle/battle_screen.h"
#include "battle/tutorial/battle_tutorial.h"
#include "engine/scene/node.h"
#include "shell/startup/explicit_init.h"

void BattleSceneMana::init() {}
void BattleSceneMana::SceneInitAndReInitAndStart() {}
void BattleSceneMana::SceneEnd() {}
void BattleSceneMana::SceneFeadNow(int) {}
void BattleSceneMana::startOpeningStaging(int) {}
BattleSceneMana& buildBattleScreen(engine::Node& scene) {
    engine::Node& root = addScreenRoot(scene, "battle");
    root.add<InstInitManaInScene>();
    return root.add<BattleSceneMana>();
}

bool BattleTutorialMana::CHECK(bool, const engine::Action&, int) {
    return false;
}
void BattleTutorialMana::Del() {}
