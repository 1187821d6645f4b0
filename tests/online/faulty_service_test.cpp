// Whatever the service does, the game stays playable, its save intact, and every request is answered once.
#include "battle/modes/normal_battle.h"
#include "engine/net/http.h"
#include "map/map_facade.h"
#include "online/backend/server_time.h"
#include "save/main_record.h"
#include "save/play_events.h"
#include "save/save_scheduler.h"
#include "save/save_store.h"
#include "support/canned_server.h"
#include "support/online_test.h"

namespace {

// Each reply is bad in its own way: nothing at all, text that is not UTF-8, an array where an
// object is due, fields of the wrong type or range, and an object whose inner values are wrong. In
// the raw strings \r\n is a JSON escape, so the token gains its line break only when it is parsed.
constexpr std::string_view kGarbage[]{
    "",
    "<html>\xff\xfe NID=x",
    "[1,2]",
    R"({"playerId":7,"token":"a\r\nb","data":[],"entries":[{"position":-1}],"unixTime":1e300,"files":[]})",
    R"({"playerId":"P","token":"a\r\nX: b","data":{"AD":1,"VerUP":"{"},"entries":{},"unixTime":"now","files":[3]})",
};

class FaultyService : public OnlineTest {
protected:
    using Ids = std::vector<std::string>;

    // Sends the game's requests to each kind of bad service in turn, and runs `trial` there.
    template <class Trial>
    void withEachFault(Trial trial) {
        const auto tryAt = [&](const std::string& address, std::string_view fault) {
            SCOPED_TRACE(fault);
            divertTo(address);
            trial();
        };
        // The temporary server ends with this statement while its copied address lives on, so
        // later connections there find no listener.
        const std::string closedPort = SilentServer().address;
        tryAt(closedPort, "down");
        // Here the temporary server lives until the whole call returns, so it answers throughout
        // the trial.
        for (const std::string_view answer : kGarbage)
            tryAt(CannedServer(std::string(answer)).address, answer);
        // The setting is static and would outlast the test, so the old value is kept and put back
        // after the one server that never replies.
        const auto patience = std::exchange(engine::net::HttpClient::lockstepSeconds, 0.05);
        tryAt(SilentServer().address, "silent");
        engine::net::HttpClient::lockstepSeconds = patience;
    }

    // Makes every kind of request. Gives how many of the three with a caller were answered.
    static int makeRequests(drive::Session& game) {
        // The callbacks hold this local by reference, so the wait below has to outlast them.
        int answers = 0;
        // Accepts any arguments because the callbacks differ in theirs. It serves as both success
        // and failure callback, so a request answered twice, or both ways, pushes the count past
        // three.
        const auto count = [&answers](auto...) { ++answers; };
        PlayDataManaAllMediator::StageClearData2End_NormalBattleType(0);
        ZandriMana::Debug_TestGetTitleData();
        ZandriMana::Backup();
        ZandriMana::SetToukei_Slime_Fast(count, count);
        ZandriMana::GetMyRankAndMaxRank(ZandriMana::ToukeiID::Slime1, 0, count, count);
        GetZandriTIMEMana::GetUnixTimeStamp(count, count);
        game.wait(31);
        return answers;
    }

    // Saves first and then reads the file itself, so a bad reply that had reached the identity or
    // the record in memory would show up on disk.
    static void expectPlayableAndIntact(const Ids& ids) {
        EXPECT_TRUE(drive::View::take().isReady("map"));
        DataVIroSaveMana::DataSave38(DataVIroSaveMana::DataSaveType::Fast);
        const QVRStashMana file(DataVIro38::kPath);
        EXPECT_EQ(file.Load<Ids>("uuid"), ids);
        EXPECT_EQ(file.Load<int>("gameOverTiems"), 7);
    }
};

} // namespace

TEST_F(FaultyService, BeforeTheLogin) {
    // The service goes before the game starts, so no login can have added further ids and the list
    // holds the own id alone.
    server.reset();
    drive::Session& game = startOnline();
    const Ids ids{PlayerIDMana::GetUID()};
    withEachFault([&] {
        EXPECT_EQ(makeRequests(game), 3);
        EXPECT_FALSE(ZandriMana::isLoggedIn());
        expectPlayableAndIntact(ids);
    });
}

TEST_F(FaultyService, InMidPlayAndAfterItsRestart) {
    drive::Session& game = startOnline();
    const Ids ids = DataVIro38::inst->uuid.value();
    withEachFault([&] {
        EXPECT_EQ(makeRequests(game), 3);
        expectPlayableAndIntact(ids);
    });

    startService();
    divertTo(server->address());
    EXPECT_EQ(makeRequests(game), 3);
    EXPECT_EQ(userData()["Crystal"].text(), "42");
    // The one event comes from the round just made. Those asked for during the faults are not sent
    // again later.
    EXPECT_EQ(operate([](service::Database& db) { return db.integer("SELECT count(*) FROM events"); }), 1);
}

TEST_F(FaultyService, ABattleStartsAndEndsAndIsReportedAsFarAsTheServiceListens) {
    drive::Session& game = startOnline();
    const auto winABattle = [&game] {
        // The win has to count locally even when nobody receives the report.
        const int clears = MapSelectMediator::GetAllClearTimes();
        MapSelectMediator::MapStart(1);
        game.until("battle");
        game.wait(3);
        MainBattleMana_NormalType::inst->Debug_DirectMapSelect();
        game.until("map");
        EXPECT_EQ(MapSelectMediator::GetAllClearTimes(), clears + 1);
    };
    withEachFault(winABattle);

    // The service kept running during the faulty battles, so a report that had strayed to it would
    // add to the single pair expected below.
    divertTo(server->address());
    winABattle();
    const auto events = operate([](service::Database& db) {
        auto rows = db.query("SELECT group_concat(name) FROM events");
        return rows.next() ? rows.bytes(0) : "";
    });
    EXPECT_EQ(events, "Game_QVR_Battle_Start,Game_QVR_Battle_Clear");
}
