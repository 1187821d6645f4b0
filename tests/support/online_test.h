// The fixture for the real game against a real shared service on loopback, with the operator's view of it.
#pragma once

#include "engine/core/settings.h"
#include "online/backend/backend_client.h"
#include "online/player_ids.h"
#include "service/accounts.h"
#include "service/leaderboards.h"
#include "service/records.h"
#include "service/server.h"
#include "service/wire.h"
#include "support/game_test.h"
#include "support/temp_folder.h"

#include <fmt/core.h>

class OnlineTest : public GameTest {
protected:
    // Long enough for the job table to make a pass and for its requests to be answered.
    static constexpr double kOnePass = 1.2;

    OnlineTest() { startService(); }

    // After the first time, on the same port and database.
    void startService() {
        server.reset();
        server.emplace(
            service::Server::Options{.databaseFile = folder / "service.db", .access = access, .port = port});
        port = server->port();
    }

    std::vector<std::string> serviceSettings() const {
        return {"online.server=http://127.0.0.1:" + std::to_string(port), "online.titleId=" + access.titleId,
                "online.numericIdKey=" + access.numericIdKey, "online.reportKey=" + access.reportKey};
    }

    // On the map, and past the jobs that a login asks for.
    drive::Session& startOnline(std::string_view preset = "level-60") {
        app::Options options{
            .dataFolder = folder / "game", .overrides = serviceSettings(), .preset = std::string(preset)};
        options.overrides.emplace_back("debug.skipTitle=true");
        drive::Session& game = start(options, "map");
        game.wait(kOnePass);
        return game;
    }

    // Sends the game's requests there from now on.
    static void divertTo(std::string_view address) { engine::settings::set(wire::kServerSetting, address); }

    // Runs `work` on the service's database and gives its result.
    template <class Work>
    auto operate(Work work) {
        service::Database& db = server->database();
        if constexpr (std::is_void_v<decltype(work(db))>) {
            db.transaction(service::Database::Access::Write, [&] { work(db); });
        } else {
            decltype(work(db)) result{};
            db.transaction(service::Database::Access::Write, [&] { result = work(db); });
            return result;
        }
    }

    static std::string player() { return PlayerIDMana::GetZandriUID(); }

    // What the service holds for this game's player.
    engine::Json userData() {
        return operate([](auto& db) { return service::records::userData(db, player()); });
    }

    void setTitleData(std::string_view key, std::string_view value) {
        operate([&](auto& db) { service::records::setTitleData(db, key, value); });
    }

    // The arena's rivals score 10, 20, 30 and so on.
    void addRivals(int count) {
        operate([&](auto& db) {
            for (int i = 1; i <= count; ++i) {
                const auto rival = service::accounts::logIn(db, fmt::format("{:032x}", i));
                service::leaderboards::write(db, rival.playerId, wire::kArenaStatistic, 10 * i);
            }
        });
    }

    TempFolder folder;
    service::AccessValues access = service::AccessValues::generate();
    std::optional<service::Server> server;
    int port = 0;
};
