/*
 * Checks which video network is played, when a reward is paid, and when the bonus button and the
 * banner appear. VideoNetworks puts two scripted networks behind the real adapters; both write to
 * one log, so a string such as "AB+" gives the order of plays and rewards. Events reported to a
 * network take effect in the frame that follows. Ads leaves the networks as the game set them up
 * and works through the map's own buttons, passing long stretches of time in coarse frames.
 */
#include "data/localize.h"
#include "engine/core/clock.h"
#include "engine/scene/node.h"
#include "map/map_facade.h"
#include "map/screen/entry_events.h"
#include "online/ads/banner.h"
#include "online/ads/bonus_button.h"
#include "online/ads/rewarded_video.h"
#include "online/ads/video_mediator.h"
#include "online/backend/backend_client.h"
#include "save/main_record.h"
#include "save/player_state.h"
#include "shell/windows/pop_windows.h"
#include "support/game_test.h"
#include "support/screen_text.h"

using Event = VideoNetwork::Event;
namespace Mediator = QVRMovieRewardMediator;

namespace {

// Notes what it is asked, and reports only what the test has it report.
struct ScriptedNetwork : VideoNetwork {
    ScriptedNetwork(char letter, std::string& notes) : name(letter), log(notes) {}

    void load() override { ++loads; }
    bool isReady() const override { return ready; }
    // Only notes the play. No event follows by itself, so a video stays open until the test
    // reports its end.
    void play() override { log += name; }

    char name;
    std::string& log;
    bool ready = true;
    int loads = 0;
};

class VideoNetworks : public GameTest {
protected:
    void SetUp() override {
        game = &startOnMap("level-60");
        game->wait(2);
        // Only the first network has a weight, so a test that sets no others gets A first.
        use({.Reward_Adrill = 1});
    }
    void use(const ZandriMana::AD& weights) {
        ZandriMana::NetSettingsAD = weights;
        Mediator::setAdapters(firstAdapter, secondAdapter);
        firstAdapter.LoadStart();
        // Cleared last, so that the log holds only what is shown after this setup.
        log.clear();
    }
    void show() {
        QVRMovieRewardMana::inst->Show([this] { log += '+'; });
    }
    void report(ScriptedNetwork& network, std::initializer_list<Event> events) {
        for (const Event event : events)
            network.onEvent(event);
        // All events of one call are handed over before this frame, so the game meets them
        // together. Two calls put a frame between them.
        game->frame();
    }

    drive::Session* game = nullptr;
    std::string log; // A and B for plays, + for a reward
    // The order of these members matters: the networks refer to log and the adapters are built on
    // the networks. Destruction runs backwards, so nothing outlives what it refers to.
    ScriptedNetwork first{'A', log};
    ScriptedNetwork second{'B', log};
    MovieRewardAdrill firstAdapter{first};
    QVRMovieRewardADW secondAdapter{second};
};

class Ads : public GameTest {
protected:
    static QVRMovieRewardMana& videos() { return *QVRMovieRewardMana::inst; }
    static bool offersBonus() { return videos()._MapSelectMovieRewardButton->IsON(); }

    static void waitForBonus(drive::Session& game, double seconds) {
        videos().BattleStartFeedOut(2);
        // Frames of a quarter second: 331 seconds take 1324 of them.
        for (int i = 0; i < seconds * 4; ++i)
            game.frame(0.25);
        videos().BattleStartFeedOut(3);
    }
    static void startBonusVideo(drive::Session& game) {
        waitForBonus(game, 331);
        // The button ignores taps while it fades in, so a shorter wait would lose the click.
        game.wait(1.1);
        game.click("BonusVideo");
        game.until("MessageBox");
        game.click("ButtonC");
        game.until("Video");
    }
};

} // namespace

TEST_F(VideoNetworks, TheRewardNeedsBothTheWatchingAndTheCloseInEitherOrderAndComesOnce) {
    show();
    report(first, {Event::Started, Event::Rewarded});
    EXPECT_EQ(log, "A");
    report(first, {Event::Closed});
    // The reward has been paid by now, so the same pair of events must not add a second plus.
    report(first, {Event::Rewarded, Event::Closed});
    EXPECT_EQ(log, "A+");

    show();
    report(first, {Event::Started, Event::Closed});
    EXPECT_EQ(log, "A+A");
    // Here the reward is reported a frame after the close and must still be paid.
    report(first, {Event::Rewarded});
    EXPECT_EQ(log, "A+A+");
}

TEST_F(VideoNetworks, TheOperatorsWeightsChooseAndAnEmptyNetworkIsPassedOver) {
    // The choice is drawn by weight. A billion to one makes the outcome practically certain
    // without fixing the random numbers.
    constexpr int kNearlyAlways = 1'000'000'000;
    const auto threeShows = [this](const ZandriMana::AD& weights) {
        use(weights);
        for (int i = 0; i < 3; ++i)
            show();
        return log;
    };
    // With ChangeReward set, the networks take turns after the first pick; without it, the heavier
    // one is played each time.
    EXPECT_EQ(threeShows({.Reward_Adrill = kNearlyAlways, .Reward_ADW = 1, .ChangeReward = 1}), "ABA");
    EXPECT_EQ(threeShows({.Reward_Adrill = 1, .Reward_ADW = kNearlyAlways, .ChangeReward = 1}), "BAB");
    EXPECT_EQ(threeShows({.Reward_Adrill = 1, .Reward_ADW = kNearlyAlways}), "BBB");
    first.ready = false;
    EXPECT_EQ(threeShows({.Reward_Adrill = 1}), "BBB");
    second.ready = false;
    // With neither network ready, nothing is played and the reward is paid at once.
    EXPECT_EQ(threeShows({.Reward_Adrill = 1}), "+++");
}

TEST_F(VideoNetworks, AFailedPlayIsTriedOnceOnTheOtherNetwork) {
    show();
    report(first, {Event::PlayFailed});
    EXPECT_EQ(log, "AB");
    // The network itself still says it is ready. The adapter must remember the failure and count
    // as loaded only after a new load.
    EXPECT_FALSE(firstAdapter.IsLoaded());
    firstAdapter.LoadStart();
    EXPECT_EQ(first.loads, 2);

    // The second failure must not lead back to the first network: the log stays at "AB" and the
    // player sees the error text.
    report(second, {Event::PlayFailed});
    game->wait(1);
    EXPECT_EQ(log, "AB");
    EXPECT_TRUE(shows(L::Main("エラー")));
}

TEST_F(Ads, AVideoWatchedToItsEndPaysACrystalAndOneClosedEarlyPaysNothing) {
    drive::Session& game = startOnMap("level-60");
    startBonusVideo(game);
    game.wait(4);
    game.click("CloseVideo");
    game.wait(3);
    game.until("map", 1);
    // The early close uses up the offer and pays nothing, so the next video needs the full wait
    // again.
    EXPECT_FALSE(offersBonus() || DataVI38W::IsCrystal(43));

    startBonusVideo(game);
    game.waitFor(
        "the video's end", [] { return !offers("CloseVideo"); }, 5.1);
    // Whatever the threads do, the events are read in the very next frame.
    game.frame();
    EXPECT_EQ(drive::View::take().windows.size(), 1U);
    game.wait(2);
    game.click("Close");
    game.until("map", 1);
    // True for 43 and false for 44 together pin the amount to exactly one crystal more than the
    // player could have had before.
    EXPECT_TRUE(DataVI38W::IsCrystal(43) && !DataVI38W::IsCrystal(44));
}

TEST_F(Ads, TheBonusOfferIgnoresATapWhileTheButtonFadesButNotWhileTheMapIsLocked) {
    drive::Session& game = startOnMap("level-60");
    waitForBonus(game, 331);
    game.wait(0.5);
    game.click("BonusVideo");
    game.wait(0.2);
    EXPECT_FALSE(PopWindowMediator::IsCommonPopWindowOpen());

    game.wait(0.5);
    // At least 1.2 seconds have now passed since the wait for the bonus, so the fade is over and
    // the lock is the only thing that could stop this click.
    MapSelectMediator::SetAvailableMSMSC_False(MapSelectAllEventMana::kOwnLock);
    game.click("BonusVideo");
    game.until("MessageBox");
}

TEST_F(Ads, TheBonusButtonSparesBeginnersWaitsItsTimeAndLeavesWhenIgnored) {
    drive::Session& game = startOnMap("second-run");
    waitForBonus(game, 200);
    EXPECT_FALSE(offersBonus() || Mediator::IsLoaded());

    // Lifts the beginner's bar. One more second is then enough, so the 200 seconds spent as a
    // beginner have counted.
    DataVIro38::inst->gameOverTiems.setValue(2);
    waitForBonus(game, 1);
    ASSERT_TRUE(offersBonus());
    int battles = 0;
    // Each round is one battle begun and left again with the offer ignored. The limit of 20 ends
    // the loop should the offer never go away.
    for (; offersBonus() && battles < 20; ++battles) {
        videos().BattleStartFeedOut(2);
        videos().BattleStartFeedOut(3);
    }
    EXPECT_TRUE(battles >= 4 && battles <= 7) << battles;

    // The next offer needs more than 208 seconds, and 211 are enough.
    waitForBonus(game, 208);
    EXPECT_FALSE(offersBonus());
    waitForBonus(game, 3);
    EXPECT_TRUE(offersBonus());

    videos().GameOver();
    // Sets the calendar back an hour while real time runs on. After a game over the offer still
    // comes between 29 and 31 seconds later, so the countdown cannot hang on the calendar.
    engine::clock::useVirtualCalendar(engine::unixTime() - engine::realTime() - 3600);
    waitForBonus(game, 29);
    EXPECT_FALSE(offersBonus());
    waitForBonus(game, 2);
    EXPECT_TRUE(offersBonus());
}

TEST_F(Ads, TheBannerShowsOverTheMapAndDropsARequestWithinThreeSecondsOfAHide) {
    drive::Session& game = startOnMap("level-60");
    game.wait(2);
    EXPECT_TRUE(shows(L::Main("広告スライム温泉")));

    QVRAdsMana::BannerHide();
    game.wait(2.9);
    QVRAdsMana::BannerShow();
    game.wait(1);
    // 3.9 seconds after the hide there is still no banner, so the early request was dropped and
    // not merely put off. The next one works within a frame.
    EXPECT_FALSE(QVRAdsMana::IsCurrentBannerShow() || shows(L::Main("広告スライム温泉")));
    QVRAdsMana::BannerShow();
    game.frame();
    EXPECT_TRUE(shows(L::Main("広告ミミック倉庫")));
}
