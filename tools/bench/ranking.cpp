// How long a player waits for their rank while 31 others are asking too, all over loopback.
#include "engine/core/random.h"
#include "service/accounts.h"
#include "service/leaderboards.h"
#include "service/server.h"
#include "service/wire.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <span>
#include <thread>

namespace {

// `Ranking` gives each client a stretch of 100,000 / 32 = 3125 players, of whom it asks for the
// first 200. `kLookUpsEach` must stay within that stretch, or clients would share players.
constexpr int kPlayers = 100'000;
constexpr std::size_t kClients = 32;
constexpr std::size_t kLookUpsEach = 200;

// Gives their tokens. Most scores are low, as in a real ranking, so many players tie.
std::vector<std::string> addRankedPlayers(service::Database& db) {
    std::vector<std::string> tokens;
    // The fixed seed gives the same scores in every run.
    engine::Random random(1);
    // One transaction holds all the players, rather than one for each.
    db.transaction(service::Database::Access::Write, [&] {
        for (int i = 0; i < kPlayers; ++i) {
            // The number as 32 hexadecimal digits, padded with zeros, so every player logs in
            // under a different id.
            const auto login = service::accounts::logIn(db, fmt::format("{:032x}", i));
            const float skill = random.value();
            // Squaring pushes the scores down: a skill of 0.5 gives 1250, and 0.1 gives 50.
            service::leaderboards::write(db, login.playerId, wire::kArenaStatistic,
                                         static_cast<int>(skill * skill * 5000));
            tokens.push_back(login.token);
        }
    });
    return tokens;
}

// Each look-up is another player's. A failed one is marked by a negative time.
void lookUpRanks(const std::string& address, std::span<const std::string> tokens,
                 std::span<double> milliseconds) {
    httplib::Client client(address);
    // Sends small requests at once; otherwise the socket could hold them back, and that delay
    // would count as the server's.
    client.set_tcp_nodelay(true);
    const std::string request = fmt::format(R"({{"statistic": "{}", "count": 1}})", wire::kArenaStatistic);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        client.set_bearer_token_auth(tokens[i]);
        // The token is already set, so only the request and its reply are timed.
        const auto start = std::chrono::steady_clock::now();
        const auto reply =
            client.Post(std::string(wire::kLeaderboardAroundPlayer), request, "application/json");
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        // A reply without a position counts as failed, so a quick error cannot pass for a quick
        // look-up. Each thread writes only to its own span and needs no lock.
        milliseconds[i] = reply && reply->body.find("position") != std::string::npos ? taken.count() : -1;
    }
}

// Starting the server and adding the players happen before the loop, and so stay out of the
// measured time.
void Ranking(benchmark::State& state) {
    const TempFolder folder;
    service::Server server({.databaseFile = folder / "ranking.db",
                            .access = service::AccessValues::generate(),
                            .threads = kClients});
    const std::vector<std::string> tokens = addRankedPlayers(server.database());

    std::vector<double> milliseconds(kClients * kLookUpsEach);
    for ([[maybe_unused]] auto _ : state) {
        // A `jthread` joins when it is destroyed, so each iteration lasts until the slowest client
        // is done, and the sort below sees only finished results.
        std::vector<std::jthread> clients;
        for (std::size_t i = 0; i < kClients; ++i) {
            // Client 1 asks for players 3125 to 3324 and fills times 200 to 399. The spans point
            // into vectors that outlive the threads.
            clients.emplace_back(lookUpRanks, server.address(),
                                 std::span(tokens).subspan(i * (kPlayers / kClients), kLookUpsEach),
                                 std::span(milliseconds).subspan(i * kLookUpsEach, kLookUpsEach));
        }
    }

    // Sorting also brings any negative mark to the front, where one comparison finds it.
    std::ranges::sort(milliseconds);
    if (milliseconds.front() < 0) state.SkipWithError("a look-up failed");
    // Of 6400 times, the median is at index 3200 and the 99th percentile at 6336.
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}

// The work is done on other threads, so this thread's processor time would say little; real time
// is what counts.
BENCHMARK(Ranking)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
