/*
 * Plays the arena with the ranking service up, stopped or answering with a wrong clock, and checks
 * the screen, the save and the service's own count of players. The fixture's helpers build on one
 * another: the town is reached from the map, the entry box from the arena window and a battle from
 * that box. Free entries, records and video credits lie in the saved dictionary, which the tests
 * also read and write directly. A value must be saved before the entry box is opened, since an
 * open box does not change its buttons.
 */
#include "data/localize.h"
#include "drive/fighter.h"
#include "save/player_state.h"
#include "shell/util/time.h"
#include "support/canned_server.h"
#include "support/online_test.h"
#include "support/screen_text.h"
#include "town/arena/arena_window.h"

namespace Saved = DataVI38W::OtherDictID;
using DataVI38W::GetOtherDict, DataVI38W::SetOtherDict;

namespace {

// The ranking has loaded, or a message box has typed itself out.
constexpr double kSettled = 3;

class Arena : public OnlineTest {
protected:
    void open(drive::Session& game) {
        game.until("Shop");
        game.click("Shop");
        game.until("Town");
        game.click("ArenaDoor");
        game.wait(kSettled);
    }
    void askToEnter(drive::Session& game) {
        game.click("SlimeArena");
        game.wait(kSettled);
    }
    void enterFree(drive::Session& game) {
        open(game);
        askToEnter(game);
        game.click("Button1");
        game.until("battle");
    }
    // Backdates the last free entry on the game's own clock. With 0 the whole wait of six hours
    // lies ahead; with 6 * 3600 - 5 = 21595 five seconds of it are left.
    void useUpFreeEntry(double secondsAgo = 0) {
        SetOtherDict(Saved::Slime1LastFreePlayUnixTime, QVRTime::GetNowTime() - secondsAgo);
    }
    bool showsNetworkError() { return shows(L::Main("インターネットの接続を確認し")); }
};

} // namespace

TEST_F(Arena, ARunIsRankedAmongOtherPlayersEvenWhenThePublishedCountIsStale) {
    addRivals(400);
    setTitleData("Ranking", R"({"Items":[{"ID":1,"V":5}]})");
    drive::Session& game = startOnline("at-arena");
    enterFree(game);
    EXPECT_GT(GetOtherDict(Saved::Slime1LastFreePlayUnixTime), 0);
    EXPECT_TRUE(DataVI38W::IsCrystal(2));

    drive::watchUntil(game, "end");
    game.until("Next");
    game.click("Next");
    game.until("MessageBox"); // the review prompt, which this save has not seen
    game.click("Button2");
    game.until("Ranking");

    const int score = engine::toInt(GetOtherDict(Saved::Slime1MyMaxRecord));
    const double rank = GetOtherDict(Saved::Slime1MyRank);
    // One place is gained for every full ten points, as the division drops the rest: a score of
    // 1234 gives 400 - 123 = 277.
    const int expectedRank = 400 - score / 10;
    EXPECT_NEAR(rank, expectedRank, 1); // a tie may go either way
    // The two saved ranks count from different starts, so a current rank of 276 goes with a best
    // rank of 277.
    EXPECT_EQ(GetOtherDict(Saved::Slime1MaxRank), rank + 1);
    game.click("Ranking");
    game.until("RankingPyramid");
    EXPECT_TRUE(shows(L::Main("現在の記録") + "\n" + std::to_string(score)));
}

TEST_F(Arena, WithTheServiceDownTheResultWaitsBehindTheRetryBox) {
    drive::Session& game = startOnline("at-arena");
    enterFree(game);
    // The service stops after the entry, so the battle starts normally and it is the sending of
    // the result that fails.
    server.reset();
    drive::watchUntil(game, "end");
    for (int attempt = 0; attempt < 2; ++attempt) {
        game.until("MessageBox");
        game.wait(kSettled);
        EXPECT_TRUE(showsNetworkError());
        EXPECT_TRUE(DataVI38W::IsOtherDict(Saved::Slime1MyMaxRecord));
        // The first press retries against a stopped service and brings the box back. The service
        // returns before the second press, which therefore gets through.
        if (attempt == 1) startService();
        game.click("ButtonC");
    }
    game.until("Next");
    EXPECT_EQ(operate([](auto& db) { return service::leaderboards::playerCount(db, wire::kArenaStatistic); }),
              1);
}

TEST_F(Arena, ARankThatCannotBeHadClosesTheWindowAndARecordThatWasLostIsSentAgain) {
    drive::Session& game = startOnline("at-arena");
    SetOtherDict(Saved::Slime1MyMaxRecord, 77);
    server.reset();
    open(game);
    game.wait(kSettled);
    ASSERT_TRUE(showsNetworkError());
    game.click("ButtonC");

    // The service answers again but holds no entry for this player, so this opening still ends in
    // the error. By the next one the saved 77 has arrived and can be ranked.
    startService();
    open(game);
    game.waitFor("the error", [this] { return showsNetworkError(); });
    game.wait(kSettled);
    game.click("ButtonC");

    open(game);
    EXPECT_TRUE(offers("Ranking"));
    EXPECT_TRUE(shows("77"));
}

TEST_F(Arena, TheGateOpensAtLevel130) {
    drive::Session& game = startOnline("level-60");
    for (const int level : {129, 130}) {
        DataVI38W::setAllBestLV(level);
        engine::sceneRoot().getInChildren<TougizyouWindow>()->Open(false);
        game.wait(kSettled);
        EXPECT_EQ(offers("SlimeArena"), level == 130);
        EXPECT_FALSE(offers("Ranking"));
        game.back();
    }
}

TEST_F(Arena, TheFreeEntryComesBackAfterSixHoursAndUntilThenACrystalPays) {
    drive::Session& game = startOnline("at-arena");
    open(game);
    useUpFreeEntry(6 * 3600 - 5);
    askToEnter(game);
    // The last digit is left open because some of the five seconds pass while the box settles.
    EXPECT_TRUE(shows("(00:00:0"));
    game.wait(5);
    EXPECT_TRUE(shows("(00:00:00)"));
    // The countdown reaching zero does not add the free button to a box that is already open; it
    // has to be opened again.
    EXPECT_FALSE(offers("Button1"));
    game.back();

    askToEnter(game);
    EXPECT_TRUE(offers("Button1"));
    EXPECT_FALSE(offers("ButtonC") || offers("Button2"));
    game.back();

    useUpFreeEntry();
    DataVI38W::UseCrystal(2);
    askToEnter(game);
    EXPECT_FALSE(offers("ButtonC"));
    game.back();

    DataVI38W::AddCrystal(1);
    askToEnter(game);
    game.click("ButtonC");
    game.until("battle");
    EXPECT_FALSE(DataVI38W::IsCrystal(1));
}

TEST_F(Arena, AWatchedVideoPaysForOneLaterEntry) {
    drive::Session& game = startOnline("at-arena");
    useUpFreeEntry();
    open(game);
    askToEnter(game);
    game.click("Button2");
    game.until("Video");
    game.wait(5 + kSettled);
    EXPECT_EQ(GetOtherDict(Saved::Slime1MoviePlay), 1);
    game.back();

    askToEnter(game);
    // The same button now leads straight to the battle, because the saved credit of 1 is spent in
    // place of a second video.
    game.click("Button2");
    game.until("battle", 5);
    EXPECT_EQ(GetOtherDict(Saved::Slime1MoviePlay), 0);
    EXPECT_TRUE(DataVI38W::IsCrystal(2));
}

// A service whose clock once answered the year 2100 had that taken as the time of a free entry. Back on the
// real time, the next free entry is one wait away, and that wait runs down.
TEST_F(Arena, AFreeEntryAtAWrongServiceTimeHoldsTheNextBackForOneWaitAtMost) {
    constexpr double kYear2100 = 4'102'444'800;
    {
        const CannedServer wrongClock(fmt::format(R"({{"unixTime":{}}})", kYear2100));
        drive::Session& game = startOnline("at-arena");
        divertTo(wrongClock.address);
        enterFree(game);
    }
    EXPECT_NEAR(GetOtherDict(Saved::Slime1LastFreePlayUnixTime), kYear2100, 60);

    // This start meets the saved time in 2100. Unless it is pulled back to the present, the wait
    // would last for decades.
    drive::Session& game = startOnline("");
    open(game);
    askToEnter(game);
    EXPECT_TRUE(shows("(06:00:00)") || shows("(05:59:5"));
    EXPECT_FALSE(offers("Button1"));
    EXPECT_LE(GetOtherDict(Saved::Slime1LastFreePlayUnixTime), QVRTime::GetNowTime());
    game.back();

    game.wait(10);
    askToEnter(game);
    // About 16 seconds have passed since the box first opened, 10 waited and 3 for each settling,
    // which leaves roughly 05:59:44. A wait that began anew at each opening would still show
    // 05:59:5x.
    EXPECT_TRUE(shows("(05:59:4"));
}
