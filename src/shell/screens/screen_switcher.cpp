/*
 * Picks the screens to open the game on. onCreate notes which roots were built switched on and
 * turns them all off; the last step of start-up then starts the noted ones, or the title if there
 * are none.
 */
#include "shell/screens/screen_switcher.h"

#include "battle/battle_screen.h"
#include "engine/scene/node.h"
#include "hero/hero_screen.h"
#include "map/screen/map_screen.h"
#include "map/title/title_screen.h"

void SceneManaInit::onCreate() {
    mapSelectSceneMana->init();
    battleSceneMana->init();
    heroEditMana->init();

    const std::initializer_list<ISceneMana*> screens{titleSceneMana.get(), mapSelectSceneMana,
                                                     battleSceneMana, heroEditMana};
    for (ISceneMana* screen : screens) {
        if (screen->node().activeSelf()) openScene.push_back(screen);
        screen->node().setActive(false);
    }
}

void SceneManaInit::AllSceneInitAndReInitAndStrat() {
    if (openScene.empty()) {
        titleSceneMana->node().setActive(true);
        openScene.push_back(titleSceneMana);
    }
    for (ISceneMana* screen : openScene)
        screen->SceneInitAndReInitAndStart();
    // Goes by the last noted screen in the order above: with title and map both on, the title is
    // started and then destroyed.
    if (openScene.back() != titleSceneMana) titleSceneMana->node().destroy();
    openScene.clear();
}
