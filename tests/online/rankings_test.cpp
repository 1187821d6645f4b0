/*
 * Checks rank requests, the top list and the server clock against a real leaderboard. A rank
 * request carries the value that the player has just reached and is held back until the board
 * shows it, or until it gives up with a code. The fixture writes scores straight into the database
 * and collects the answers as text, so a missing or doubled answer shows in the comparison.
 */
#include "engine/core/clock.h"
#include "online/backend/server_time.h"
#include "service/leaderboards.h"
#include "support/online_test.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

constexpr std::string_view kArena = ZandriMana::ToukeiID::Slime1;

class Rankings : public OnlineTest {
protected:
    void score(int value) {
        operate([&](auto& db) { service::leaderboards::write(db, player(), kArena, value); });
    }
    void askForRank(int value) {
        ZandriMana::GetMyRankAndMaxRank(
            kArena, value, [this](int rank, int count) { answers += fmt::format("{} of {};", rank, count); },
            [this](int code) { answers += fmt::format("error {};", code); });
    }

    std::string answers;
};

} // namespace

TEST_F(Rankings, TheRankComesOnceTheLeaderboardShowsTheValue) {
    addRivals(150);
    drive::Session& game = startOnline();
    score(5);
    askForRank(1475);
    // The board still says 5, so there is no answer yet, neither a stale rank nor an error.
    game.wait(4);
    EXPECT_EQ(answers, "");
    score(1475);
    game.wait(3);
    // The rank counts from zero: three rivals are ahead, and the player is at index 3 of the list
    // below. The list stops at 100 entries although 150 were asked for.
    EXPECT_EQ(answers, "3 of 150;");

    std::vector<LeaderboardPlayerOne> top;
    ZandriMana::GetTopRanking(
        kArena, 150, [&](const auto& entries) { top = entries; }, nullptr);
    game.wait(0.1);
    ASSERT_EQ(top.size(), 100U);
    EXPECT_EQ(top[0].Value, 1500);
    EXPECT_TRUE(top[3].IsMy);
    EXPECT_EQ(std::ranges::count(top, true, &LeaderboardPlayerOne::IsMy), 1);
}

TEST_F(Rankings, EachFailureHasItsCode) {
    drive::Session& game = startOnline();
    askForRank(99);
    // The value 99 never reaches the board. The request is still waiting at 14.9 seconds and has
    // given up by 15.9.
    game.wait(14.9);
    EXPECT_EQ(answers, "");
    game.wait(1);
    EXPECT_EQ(std::exchange(answers, ""), "error 7214;");

    server.reset();
    askForRank(99);
    game.wait(0.1);
    EXPECT_EQ(std::exchange(answers, ""), "error -1;");

    ZandriMana::NetSettingsRanking = {{{.ID = 2, .V = 5}}};
    askForRank(99);
    // Answered inside the call, as no frame has run since.
    EXPECT_EQ(answers, "error -1;");
}

TEST_F(Rankings, ServerTimeIsFetchedOnceAndCarriedForwardFor500Seconds) {
    drive::Session& game = startOnline();
    double time = 0;
    int failures = 0;
    const auto ask = [&] {
        GetZandriTIMEMana::GetUnixTimeStamp([&](double now) { time = now; }, [&] { ++failures; });
    };
    ask();
    // Fails at once because the first request is still on its way. That first one is answered
    // normally.
    ask();
    EXPECT_EQ(failures, 1);
    game.wait(0.1);
    EXPECT_NEAR(time, engine::unixTime(), 1.2);

    server.reset();
    // Just inside the 500 seconds, so the answer comes from the carried time, within the call and
    // with no service running.
    game.frame(498);
    ask();
    EXPECT_NEAR(time, engine::unixTime(), 1.5);
    EXPECT_EQ(failures, 1);

    // Now 501 seconds have passed, so the service is needed again and its absence counts as a
    // failure.
    game.frame(3);
    ask();
    game.wait(0.1);
    EXPECT_EQ(failures, 2);
    startService();
    ask();
    game.wait(0.1);
    EXPECT_NEAR(time, engine::unixTime(), 1.2);
}
