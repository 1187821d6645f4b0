/*
 * Builds every screen and manager under one node and links them by plain pointers, then switches
 * the whole on. The order follows what each builder takes from earlier ones: the map screen
 * supplies the parent for the town windows, the menus for the hero screen and the buttons for
 * adverts and sharing. A builder moved ahead of its source would follow a pointer that is not yet
 * set.
 */
#include "app/scene.h"

#include "battle/battle_screen.h"
#include "data/skills/carry_over.h"
#include "engine/core/settings.h"
#include "engine/net/http.h"
#include "engine/scene/node.h"
#include "hero/hero_screen.h"
#include "hero/windows_layout.h"
#include "map/screen/map_screen.h"
#include "map/screen/menus.h"
#include "map/title/title_screen.h"
#include "online/ads/ads_layout.h"
#include "online/backend/backend_client.h"
#include "online/sharing/sharing.h"
#include "shell/audio/audio_layout.h"
#include "shell/camera/battle_camera.h"
#include "shell/loop/update_loop.h"
#include "shell/screens/fader.h"
#include "shell/screens/screen_switcher.h"
#include "shell/screens/tutorials.h"
#include "shell/startup/explicit_init.h"
#include "shell/startup/loading_screen.h"
#include "shell/startup/startup.h"
#include "shell/startup/warm_up.h"
#include "shell/widgets/button.h"
#include "shell/windows/pop_windows_layout.h"
#include "theme/canvas.h"
#include "theme/layers.h"
#include "town/windows_layout.h"

using engine::Node;

namespace {

// The map comes before the skill carry-over, the town windows and the hero screen, which all
// receive parts of it.
void buildScreens(Node& scene, SceneManaInit& screens) {
    screens.titleSceneMana = buildTitleScreen(scene);
    screens.mapSelectSceneMana = &buildMapScreen(scene);
    buildSkillCarryOver(screens.mapSelectSceneMana->node());
    buildTownWindows(*screens.mapSelectSceneMana);
    screens.battleSceneMana = &buildBattleScreen(scene);
    screens.heroEditMana = &buildHeroScreen(scene, *screens.mapSelectSceneMana->mapSelectUIMana);
    // The parent scene is still off here, so this only marks the map to come up with it.
    if (engine::settings::flag("debug.skipTitle")) screens.mapSelectSceneMana->node().setActive(true);
}

// Runs after buildScreens, since the bonus video button and the share button belong to the map's
// menus.
void buildOnline(Node& scene, OtherInit& managers, const MapSelectUIMana& mapMenus) {
    Node& online = scene.addChild("Online");
    online.add<engine::net::HttpClient>();
    managers._ZandriMana = &online.add<ZandriMana>();
    managers._ADGameMana = &buildAds(scene, *mapMenus.bonusVideoButton);

    auto& sharing = online.add<SnsMana>();
    sharing.mapSelectButtonObj = &mapMenus.shareButton->node();
    // The handler keeps a reference to the sharing component, so that component must live as long
    // as the button can be pressed.
    mapMenus.shareButton->onClick = [&sharing] { sharing.BUTTON_Share(*sharing.mapSelectButtonObj); };
}

} // namespace

// What later builders register with comes first: cameras, tutorials and the pop-up layer.
GameInit& buildScene(Node& root) {
    Node& scene = root.addChild("Scene");
    // Switching the scene on begins start-up, so it stays off until the last pointer below has
    // been set.
    scene.setActive(false);
    scene.add<GeneralUPDMana>();
    scene.add<TutorialMana>();
    auto& screens = scene.add<SceneManaInit>();

    Node& startupNode = scene.addChild("Startup");
    auto& startup = startupNode.add<GameInit>();
    startup.sceneManaInit = &screens;
    startup.oneActiveInit = &startupNode.add<OneActiveInit>();

    // A reference, so what is assigned through it lands in the start-up component itself.
    OtherInit& managers = startup.otherInit;
    managers.gameBattleCamera = &buildCameras(scene);
    const AudioManagers audio = buildAudio(scene);
    managers._AudioMana_BGM = &audio.music;
    managers._AudioMana_Sound = &audio.sound;
    buildPopWindows(theme::canvas(scene, "PopWindows", theme::order::kMessageBoxes));
    buildHeroWindows(scene);

    buildScreens(scene, screens);
    // Each screen must carry an InstInitManaInScene on the same node as its manager;
    // buildBattleScreen adds the battle's to its root.
    managers.instInitMana_MapSelectScene = screens.mapSelectSceneMana->node().get<InstInitManaInScene>();
    managers.instInitMana_BattleScene = screens.battleSceneMana->node().get<InstInitManaInScene>();

    buildOnline(scene, managers, *screens.mapSelectSceneMana->mapSelectUIMana);
    managers.sceneTransitionMana = &buildFader(scene);
    startup._FirstLoadingAnimation = &buildLoadingScreen(scene);

    scene.setActive(true);
    return startup;
}
