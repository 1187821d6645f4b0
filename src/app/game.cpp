/*
 * Prepares the process for a game, then builds and ends the game itself. Environment claims the
 * data folder and loads the settings before it decides on the built-in service, because that
 * decision depends on both.
 */
#include "app/game.h"

#include "app/built_in_service.h"
#include "app/scene.h"
#include "app/settings.h"
#include "debug/switches.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/device/device.h"
#include "engine/net/http.h"
#include "online/addresses.h"
#include "save/save_scheduler.h"
#include "service/server.h"
#include "service/wire.h"

#include <fmt/core.h>

#include <stdexcept>

namespace app {
namespace {

// An empty setting passes, since it names no server at all.
void requireAllowed(std::string_view setting, std::string_view address) {
    const std::string value = engine::settings::text(setting);
    if (!value.empty() && !engine::net::isAllowedAddress(value))
        throw std::runtime_error(
            fmt::format("{} must begin with https://, unless it is on this machine", address));
}

} // namespace

Environment::Environment(const Options& options) : dataFolder_(options.dataFolder) {
    loadSettings(options.settingsFile, options.overrides);
    engine::screen::setPhone(options.phone);
    engine::device::setDataFolder(dataFolder_.path());
    engine::device::setNetworkReachable(!options.offline);

    requireAllowed(wire::kServerSetting, "the server's address");
    requireAllowed(QVRURL::kReportServerSetting, "the address for problem reports");
    const std::string server = engine::settings::text(wire::kServerSetting);
    // A server named in the settings takes precedence. The setting is read before this call
    // because startBuiltInService overwrites it. A null result is accepted, and the game goes on.
    if (server.empty() && !options.offline) service_ = startBuiltInService(dataFolder_.path());

    DebugInspector::InstInit();
    engine::log::setVerbose(DebugInspector::IsDebugLog());
    DebugInspector::reportStartUp();
}

// Defined here because destroying the unique_ptr needs the complete service::Server type.
Environment::~Environment() = default;

// The Environment is not used, but asking for it makes the caller set one up first.
Game::Game(const Environment&, std::int32_t seed) : world_(seed), startup_(buildScene(world_.root())) {}

// This body runs before world_ is destroyed, so the scene still exists while the saves are
// written.
Game::~Game() {
    engine::log::guarded(DataVIroSaveMana::AppCloseAndDataSaveAllCheck);
}

} // namespace app
