/*
 * Runs the game against a service of the test's own and checks how saves are backed up, restored
 * and moved between accounts. operate works directly on the service's database, to prepare copies
 * and switch orders and to see what the game has left there. Several tests take the server away
 * before the game starts and bring it back with startService, so that everything is in place
 * before the first login succeeds. Others skip the login flow and call ZandriSaveFileMana
 * themselves, or divert the game to servers with fixed answers.
 */
#include "data/localize.h"
#include "engine/storage/compression.h"
#include "engine/storage/document.h"
#include "engine/storage/files.h"
#include "map/map_facade.h"
#include "map/route/node.h"
#include "online/backup/cloud_save.h"
#include "save/main_record.h"
#include "save/player_state.h"
#include "save/save_scheduler.h"
#include "save/save_store.h"
#include "service/accounts.h"
#include "service/cloud_files.h"
#include "shell/windows/pop_windows.h"
#include "support/canned_server.h"
#include "support/driver_process.h"
#include "support/online_test.h"
#include "support/screen_text.h"

#include <fmt/core.h>

using engine::Json;
namespace cloud_files = service::cloud_files;
namespace storage = engine::storage;

namespace {

class Backup : public OnlineTest {
protected:
    bool hasCopy() {
        return operate([](auto& db) { return cloud_files::exists(db, player()); });
    }
    void storeCopy(const std::string& owner, const std::string& copy) {
        // All three steps are needed for a finished copy. An upload that is initiated but never
        // finalized counts as pending, which another test uses on purpose.
        operate([&](auto& db) {
            cloud_files::initiate(db, owner);
            cloud_files::put(db, owner, copy);
            cloud_files::finalize(db, owner);
        });
    }
    // Asks for a backup and lets its wait pass. Tells whether a copy arrived, and removes it.
    bool backsUp(drive::Session& game) {
        ZandriMana::Backup();
        game.frame(900);
        game.wait(kOnePass);
        // The number of deleted rows tells whether a copy arrived. Every player's copies go, so
        // the next call starts from an empty table.
        return operate([](service::Database& db) { return db.run("DELETE FROM files"); }) > 0;
    }
    static void playOneMoreBattle() {
        // Backups need new play, and one more battle on the first map node provides it. The map
        // must be loaded, since the node is dereferenced.
        MapInfoOne_OPD& node = *MapSelectMediator::GetInfo(0);
        node.setPlayTimes(node.playTimes() + 1);
        MapSelectMediator::BattleStartData_NormalBattleType();
    }

    // One run of the game on a second device, in a process of its own. Gives the reply to the last command.
    Json runOtherDevice(std::string_view commands, int seed) {
        // Every run uses the same data folder, so what one run saves the next one finds.
        std::string options = fmt::format("--seed {} --data-dir '{}'", seed, folder / "other");
        for (const std::string& setting : serviceSettings())
            options += " --set " + setting;
        const std::string replies = runDriver(options, commands);
        // Cuts out the last line. For "a\nb\n" the search starts at index 2, before the final line
        // break, finds the one at 1 and leaves "b\n". With a single line it finds none, and npos +
        // 1 wraps to 0, which keeps the whole text. A reply that does not parse becomes an empty
        // Json.
        return Json::parse(replies.substr(replies.rfind('\n', replies.size() - 2) + 1)).value_or(Json());
    }
    std::int64_t accounts() {
        return operate([](service::Database& db) { return db.integer("SELECT count(*) FROM players"); });
    }
    std::string lastToLogIn() {
        return operate([](service::Database& db) {
            // Each login adds a token, so the one with the highest serial belongs to the latest.
            // Without any token the result is an empty string.
            auto rows = db.query("SELECT player FROM tokens ORDER BY serial DESC");
            return rows.next() ? rows.bytes(0) : "";
        });
    }
};

} // namespace

TEST_F(Backup, TheAccountSwitchRestoresItOnAnotherDevice) {
    drive::Session& game = startOnline();
    // An amount that a fresh save is unlikely to hold, so that the other device can be seen to
    // have this very save.
    DataVIro38::inst->setCoin(4321);
    DataVIroSaveMana::DataSave38();
    ZandriMana::Backup();
    game.wait(kOnePass);
    ASSERT_TRUE(hasCopy());

    // Each run has another seed, so only the save can keep the identity.
    runOtherDevice("until title\n", 2);
    const std::string other = lastToLogIn();
    ASSERT_NE(other, player());
    runOtherDevice("until title\n", 3);
    EXPECT_EQ(lastToLogIn(), other);

    // Orders the other device's account to become this player. The run that meets the order
    // fetches the save and asks for a restart; only the run after it plays as this player.
    operate([&](auto& db) { service::records::orderSwitch(db, other, PlayerIDMana::GetUID()); });
    const Json seen = runOtherDevice("wait 8\nback\nwait 1\ntap 0.5 0.5\nwait 3\nlook\n", 4);
    EXPECT_EQ(seen["windows"].items().at(0).text(), "MessageBox");
    EXPECT_NE(seen["labels"].dump().find("Please restart the game."), std::string::npos);

    const Json state = runOtherDevice("until title\nwait 5\nuntil title 1\nstate\n", 5);
    EXPECT_EQ(state["coins"].number(), 4321);
    EXPECT_EQ(state["game_overs"].number(), 7);
    EXPECT_EQ(lastToLogIn(), player());
    // The switch moves the device to an existing account: the two from before remain and no third
    // is made.
    EXPECT_EQ(accounts(), 2);
}

TEST_F(Backup, NothingIsSavedOverARestoredCopy) {
    server.reset();
    drive::Session& game = startOnline();
    const std::string own = PlayerIDMana::GetUID();
    DataVIroSaveMana::DataSave38(DataVIroSaveMana::DataSaveType::Fast);
    const std::string copied = DataVIro38::inst->GetRawDataSave();
    startService();
    const std::string id = operate([&](auto& db) { return service::accounts::logIn(db, own).playerId; });
    storeCopy(id, storage::compress(copied, 8));
    // The order names the player's own identity, so this session restores a copy of itself and the
    // file can be compared with known bytes.
    operate([&](auto& db) { service::records::orderSwitch(db, id, own); });

    game.wait(15);
    // A change after the restore, followed by an immediate save. Were it written, the file would
    // no longer equal the copy.
    DataVIro38::inst->setCoin(1);
    DataVIroSaveMana::DataSave38(DataVIroSaveMana::DataSaveType::Fast);
    // Compared inside EXPECT_TRUE, so a failure does not print two whole saves.
    EXPECT_TRUE(QVRStashMana(DataVIro38::kPath).GetRaw() == copied);
}

// The same copy would come at every start, so a switch that waited on one that cannot be read would keep the
// player out for good.
TEST_F(Backup, ASwitchToACopyThatCannotBeReadEndsAndPlayGoesOnAsThisPlayer) {
    server.reset();
    drive::Session& game = startOnline();
    const std::string own = PlayerIDMana::GetUID();
    DataVIro38::inst->setCoin(4321);
    DataVIroSaveMana::DataSave38(DataVIroSaveMana::DataSaveType::Fast);
    const std::string sound = storage::compress(DataVIro38::inst->GetRawDataSave(), 8);
    // Half of the compressed data cannot be unpacked, although the service delivers it like any
    // other copy.
    const std::string damaged = sound.substr(0, sound.size() / 2);
    startService();
    const std::string other = fmt::format("{:032x}", 7);
    const std::string ownId = operate([&](auto& db) { return service::accounts::logIn(db, own).playerId; });
    const std::string otherId =
        operate([&](auto& db) { return service::accounts::logIn(db, other).playerId; });
    storeCopy(otherId, damaged);
    operate([&](auto& db) { service::records::orderSwitch(db, ownId, other); });

    // Waits for the notice, closes it and checks that play reaches the map with exactly the given
    // coins. The last login must still be the player's own, so the failed switch has not changed
    // the identity.
    const auto toldAndPlaysOn = [&](drive::Session& session, double coins) {
        session.waitFor(
            "the box", [] { return shows(L::Main("復元できず")); }, 20);
        session.wait(2);
        session.click("ButtonC");
        session.until("map");
        EXPECT_FALSE(PopWindowMediator::IsCommonPopWindowOpen());
        EXPECT_TRUE(DataVI38W::IsCoin(coins) && !DataVI38W::IsCoin(coins + 1));
        session.wait(kOnePass);
        EXPECT_EQ(lastToLogIn(), ownId);
    };
    toldAndPlaysOn(game, 4321);

    // What is played from now on is saved, and backed up for this player alone.
    DataVIro38::inst->setCoin(1234);
    DataVIroSaveMana::DataSave38(DataVIroSaveMana::DataSaveType::Fast);
    ZandriMana::Backup();
    game.frame(900);
    game.wait(kOnePass);
    EXPECT_TRUE(hasCopy());
    // The other player's copy must stay as it was, byte for byte, even though it is damaged.
    EXPECT_EQ(operate([&](auto& db) { return cloud_files::fetch(db, otherId); }), damaged);

    // The order stays, and the next start tells the player again and goes on with the save that was played.
    app::Options options{.dataFolder = folder / "game", .overrides = serviceSettings()};
    options.overrides.emplace_back("debug.skipTitle=true");
    toldAndPlaysOn(start(options, "MessageBox"), 1234);
}

// The switch logs in again, with a new call layer; what the first login began still ends as it should.
TEST_F(Backup, AnAccountSwitchLogsInAnewAndReadsTheUserDataOnlyOnce) {
    server.reset();
    drive::Session& game = startOnline();
    const std::string own = PlayerIDMana::GetUID();
    startService();
    const std::string id = operate([&](auto& db) { return service::accounts::logIn(db, own).playerId; });
    storeCopy(id, storage::compress(DataVIro38::inst->GetRawDataSave(), 8));
    operate([&](auto& db) { service::records::orderSwitch(db, id, own); });
    // The first login has to be finished before the counting starts; the only one that may follow
    // is the switch's.
    game.waitFor("the login", &ZandriMana::isLoggedIn, 11);
    const auto logins = [this] {
        return operate([](service::Database& db) { return db.integer("SELECT count(*) FROM tokens"); });
    };
    const std::int64_t before = logins();

    // Read now, it would ban the player.
    operate([&](service::Database& db) { db.run("INSERT INTO user_data VALUES (?, 'Kinsi', '1')", id); });
    std::vector<int> rankErrors;
    // Asked under the first login and overtaken by the switch. It must fail exactly once: a
    // success fails the test, and a second error would make the vector longer.
    ZandriMana::GetMyRank(
        ZandriMana::ToukeiID::Slime1, 12345, [](int) { ADD_FAILURE(); },
        [&](int code) { rankErrors.push_back(code); });
    game.wait(20);

    EXPECT_EQ(logins(), before + 1);
    EXPECT_FALSE(ZandriMana::isKinsiPlayer);
    EXPECT_EQ(rankErrors, std::vector{ZandriMana::ERRORCODE_TryTimes});
    EXPECT_TRUE(PopWindowMediator::IsCommonPopWindowOpen());
}

TEST_F(Backup, NeedsNewPlay) {
    drive::Session& game = startOnline();
    EXPECT_TRUE(backsUp(game));
    // backsUp has just removed the copy, yet none is sent again. What counts is new play, not
    // whether the service still has a copy.
    EXPECT_FALSE(backsUp(game));
    playOneMoreBattle();
    EXPECT_TRUE(backsUp(game));
}

TEST_F(Backup, ABeginnerHasNone) {
    EXPECT_FALSE(backsUp(startOnline("first-win")));
}

TEST_F(Backup, AnUploadLeftPendingIsAbortedAndEndsBackupsForThisRun) {
    drive::Session& game = startOnline();
    // Leaves an upload open, as if an earlier run had been cut off in the middle.
    operate([](auto& db) { cloud_files::initiate(db, player()); });
    EXPECT_FALSE(backsUp(game));
    EXPECT_EQ(operate([](service::Database& db) { return db.integer("SELECT count(*) FROM uploads"); }), 0);
    // New play would normally bring a backup. None comes, so the block lasts for the rest of the
    // run.
    playOneMoreBattle();
    EXPECT_FALSE(backsUp(game));
}

TEST_F(Backup, ACopyThatIsNoSaveLeavesTheSaveUntouched) {
    drive::Session& game = startOnline();
    // Stops the game's own saving, so that only a restore could change the file compared below.
    DataVIro38::isStopSave = true;
    const std::string path = folder / "game/qv/DataVIro38";
    const auto before = storage::readFile(path);
    const auto login = operate([](auto& db) { return service::accounts::logIn(db, PlayerIDMana::GetUID()); });
    ZandriSaveFileMana cloud;
    // Whether the copy was put in place; a copy that was not is told as one that cannot be read.
    const auto restores = [&](const std::string& copy) {
        storeCopy(player(), copy);
        bool restored = false;
        bool unreadable = false;
        cloud.LoadAllFiles(
            {login.playerId, login.token}, [&] { restored = true; }, [&] { unreadable = true; });
        game.wait(0.2);
        // Exactly one of the two callbacks must have run: both or neither would make the values
        // equal.
        EXPECT_NE(restored, unreadable);
        return restored;
    };

    const std::string raw = DataVIro38::inst->GetRawDataSave();
    const std::string sound = storage::compress(raw, 8);
    auto huge = storage::Document::parse(raw);
    // 17 << 20 is 17,825,792 spaces. They compress to very little, so the copy is small to fetch
    // but large once unpacked, and must be refused although it is a proper document.
    huge.set("padding", std::string(17 << 20, ' '));
    // In order: not compressed at all, one byte short, compressed but no document, a document with
    // nothing in it, and the oversized one. None may touch the file.
    for (const std::string& copy :
         {raw, sound.substr(0, sound.size() - 1), storage::compress("no document", 8),
          storage::compress(storage::Document().serialize(), 8), storage::compress(huge.serialize(), 1)}) {
        EXPECT_FALSE(restores(copy));
        EXPECT_TRUE(storage::readFile(path) == before);
    }
    // Comes last and shows that the refusals were due to the copies, since the same login and the
    // same steps succeed with a sound one.
    EXPECT_TRUE(restores(sound));
}

TEST_F(Backup, NeitherTheSaveNorTheTokenGoesToAnAddressOutsideTheService) {
    drive::Session& game = startOnline();
    const CannedServer elsewhere("{}");
    // Its list names the expected file but gives an address on the other server. The doubled
    // braces are fmt's way of writing single ones.
    const CannedServer misleading(fmt::format(R"({{"files":[{{"name":"{}","address":"{}/file"}}]}})",
                                              wire::kCloudFile, elsewhere.address));
    divertTo(misleading.address);
    backsUp(game);
    // The list is asked for and nothing follows: the foreign address gets no request, so it sees
    // neither save nor token.
    EXPECT_EQ(misleading.requests, 1);
    EXPECT_EQ(elsewhere.requests, 0);
}

TEST_F(Backup, ARestoreWhoseListIsRefusedEndsBackups) {
    drive::Session& game = startOnline();
    const std::string listing =
        fmt::format(R"({{"files":[{{"name":"{}","address":"/file"}}]}})", wire::kCloudFile);
    // A failed or malformed list ends backups, since it leaves open whether a copy exists. An
    // object without files counts as a valid answer with nothing to restore and runs neither
    // callback. In the last case the list is fine and only the file is unreadable, because the
    // server answers that request with the list again.
    const struct {
        std::string_view service;
        std::string answer;
        bool endsBackups;
        bool unreadable;
    } cases[]{{"down", "", true, false},
              {"refusing", "[]", true, false},
              {"empty", "{}", false, false},
              {"garbled copy", listing, false, true}};
    for (const auto& trial : cases) {
        SCOPED_TRACE(trial.service);
        const CannedServer canned(trial.answer);
        // The SilentServer is a temporary and is gone once this statement ends; only its address
        // is still in use when the request goes out.
        divertTo(trial.answer.empty() ? SilentServer().address : canned.address);
        ZandriSaveFileMana cloud;
        bool unreadable = false;
        cloud.LoadAllFiles(
            {"P", "T"}, [] { ADD_FAILURE(); }, [&unreadable] { unreadable = true; });
        game.wait(0.2);
        EXPECT_EQ(cloud.isDeleteSave(), trial.endsBackups);
        EXPECT_EQ(unreadable, trial.unreadable);
        EXPECT_FALSE(cloud.IsPlayingSetSendSaveFile());
    }
}
