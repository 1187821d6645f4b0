/*
 * Runs the service inside the game's own process and publishes its address and access values
 * through engine::settings. The settings are written only after the server has been constructed,
 * so a server that fails to construct leaves them as they were.
 */
#include "app/built_in_service.h"

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "service/server.h"
#include "service/wire.h"

#include <filesystem>

namespace app {

std::unique_ptr<service::Server> startBuiltInService(const std::string& dataFolder) {
    try {
        const auto folder = std::filesystem::path(dataFolder) / "service";
        std::filesystem::create_directories(folder);
        const auto access = service::AccessValues::generate();
        auto server =
            std::make_unique<service::Server>(service::Server::Options{folder / "service.db", access});

        // The server and the settings get the same generated values, so both sides agree for this
        // run.
        engine::settings::set(wire::kServerSetting, server->address());
        engine::settings::set(wire::kTitleIdSetting, access.titleId);
        engine::settings::set(wire::kNumericIdKeySetting, access.numericIdKey);
        engine::settings::set(wire::kReportKeySetting, access.reportKey);
        return server;
    } catch (const std::exception& error) {
        engine::log::warning(std::string("Playing without the built-in service: ") + error.what());
        return nullptr;
    }
}

} // namespace app
