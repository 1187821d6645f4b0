/*
 * Gives these scene and tutorial calls empty bodies; CHECK answers false without running the
 * action passed to it.
 */
#include "battle/battle_screen.h"
#include "battle/tutorial/battle_tutorial.h"

void BattleSceneMana::SceneEnd() {}
void BattleSceneMana::SceneFeadNow(int) {}
void BattleSceneMana::startOpeningStaging(int) {}

bool BattleTutorialMana::CHECK(bool, const engine::Action&, int) {
    return false;
}
void BattleTutorialMana::Del() {}
