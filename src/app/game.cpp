#include "app/game.h"

#include "app/scene.h"
#include "app/settings.h"
#include "debug/switches.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "save/save_scheduler.h"

namespace app {

Environment::Environment(const Options& options) : dataFolder_(options.dataFolder) {
    loadSettings(options.settingsFile, options.overrides);
    engine::screen::setPhone(options.phone);
    engine::device::setDataFolder(dataFolder_.path());
    engine::device::setNetworkReachable(!options.offline);
    DebugInspector::InstInit();
    engine::log::setVerbose(DebugInspector::IsDebugLog());
    DebugInspector::reportStartUp();
}

Game::Game(const Environment&, std::int32_t seed) : world_(seed), startup_(buildScene(world_.root())) {}

Game::~Game() {
    engine::log::guarded(DataVIroSaveMana::AppCloseAndDataSaveAllCheck);
}

} // namespace app
