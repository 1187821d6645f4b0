/*
 * Drives the report window of a running game against a test server and compares what the server
 * stored with the text typed and the files in the game's data folder. The fixture sends by input,
 * then reads the server's database and looks for the temporary zip, so both ends of one post are
 * checked. The last test needs no game: it calls the archiver on a folder it has built and reads
 * the names back from the zip.
 */
#include "data/localize.h"
#include "engine/storage/files.h"
#include "online/addresses.h"
#include "save/save_store.h"
#include "support/online_test.h"
#include "support/screen_text.h"
#include "town/options/report_contents.h"
#include "town/options/report_window.h"

#include <zip.h>

#include <filesystem>

namespace fs = std::filesystem;
using engine::storage::writeFile;
using Names = std::vector<std::string>;

namespace {

// Gives the entry names in the order of the archive. A zip that cannot be opened or fails the
// consistency check gives an empty list, which then differs from the names a test expects.
Names namesInZip(const std::string& path) {
    Names names;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, nullptr);
    if (!archive) return names;
    // The loop has no count: zip_get_name returns null for the index after the last entry, and
    // that ends it.
    for (zip_uint64_t i = 0; const char* name = zip_get_name(archive, i, 0); ++i)
        names.emplace_back(name);
    // Closes the archive without writing; nothing in it was changed.
    zip_discard(archive);
    return names;
}

class Report : public OnlineTest {
protected:
    void send(drive::Session& game, std::string_view text) {
        engine::sceneRoot().getInChildren<Option_HuguaiHoukokuWindow>()->Open();
        game.until("Report");
        game.click("ReportText");
        game.type(text);
        game.click("Send");
        // A fixed wait, because no one window marks the end: the post may succeed, fail, or not be
        // made at all for a short text.
        game.wait(5);
    }
    std::vector<service::records::Report> received() {
        return operate([](auto& db) {
            // Each listed entry is replaced by the record read by its number; the tests take the
            // message and the archive from that one.
            auto reports = service::records::listReports(db);
            for (auto& report : reports)
                report = service::records::report(db, report.number);
            return reports;
        });
    }
    bool archiveIsLeft() { return fs::exists(folder / "game/aaa.zip"); }
};

} // namespace

TEST_F(Report, ArrivesWithTheFactsAndTheSavesButNotTheirPassword) {
    drive::Session& game = startOnline();
    const std::string password(QVRStashMana::kPasswordFile);
    // Gathered before sending, so the temporary zip cannot be among the names. "game/" has five
    // characters, so "game/save" becomes "save". The lists are compared in order as well as in
    // content.
    Names expected;
    for (const std::string& file : folder.files())
        if (file.starts_with("game/") && !file.ends_with(password)) expected.push_back(file.substr(5));
    ASSERT_TRUE(fs::exists(folder / ("game/" + password)));
    ASSERT_FALSE(expected.empty());
    // "&" and "=" separate the fields of a form, so this text arrives whole only if it is escaped
    // on the way.
    send(game, "Slimes & bats=stuck");

    const auto reports = received();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].player, player());
    EXPECT_TRUE(reports[0].subject.starts_with("SWORDWARD不具合報告:W,en,"));
    const std::string& message = reports[0].message;
    EXPECT_TRUE(message.starts_with("UID: " + PlayerIDMana::GetUID() + "\nPID: " + player() + "\nBID: "));
    EXPECT_NE(message.find("\nOS : 0,Android\nL  : EN,en,EN\nRL : English\nV  : "), std::string::npos);
    EXPECT_TRUE(message.ends_with("\nSlimes & bats=stuck"));
    writeFile(folder / "received.zip", reports[0].archive);
    EXPECT_EQ(namesInZip(folder / "received.zip"), expected);

    EXPECT_FALSE(archiveIsLeft());
    EXPECT_TRUE(shows(L::Main("報告あり")));
    EXPECT_FALSE(shows(L::Main("不具合があれば")));
}

TEST_F(Report, TheLengthDecidesWhatIsSentAndAFailedArchiveIsLeftOut) {
    drive::Session& game = startOnline();
    send(game, "剣");
    EXPECT_FALSE(offers("Send"));
    EXPECT_TRUE(received().empty());

    const auto comesWithArchive = [&](std::string_view text) {
        send(game, text);
        game.back();
        const auto reports = received();
        EXPECT_TRUE(!reports.empty() && reports.back().message.ends_with(text));
        return !reports.empty() && !reports.back().archive.empty();
    };
    // Eight characters arrive without an archive; the same text with a ninth brings one.
    EXPECT_FALSE(comesWithArchive("剣がうごきません"));
    EXPECT_TRUE(comesWithArchive("剣がうごきません!"));
    // A folder at the zip's own path keeps the file from being written; the report must arrive all
    // the same, without an archive.
    fs::create_directory(folder / "game/aaa.zip");
    EXPECT_FALSE(comesWithArchive("no room for the archive"));
}

TEST_F(Report, AFailedPostKeepsTheWindowAndLeavesNoOverlayOrArchive) {
    drive::Session& game = startOnline();
    // With the server destroyed before the window opens, the post has nobody to answer it.
    server.reset();
    send(game, "Nobody is listening");
    EXPECT_TRUE(shows(L::Main("送信エラ")));
    EXPECT_FALSE(archiveIsLeft());
    game.tap({0.5f, 0.5f});
    game.until("Report", 1);
    EXPECT_FALSE(offers("Send"));
}

TEST_F(Report, GoesToAHostOfItsOwnWhereOneIsSet) {
    drive::Session& game = startOnline();
    const TempFolder elsewhere;
    service::Server reportHost({.databaseFile = elsewhere / "reports.db", .access = access});
    engine::settings::set(QVRURL::kReportServerSetting, reportHost.address() + "/");
    send(game, "Slimes & bats=stuck");

    // received() asks the fixture's own server, which must get nothing; the other host's database
    // is read separately below.
    EXPECT_TRUE(received().empty());
    std::size_t arrived = 0;
    reportHost.database().transaction(service::Database::Access::Read, [&] {
        arrived = service::records::listReports(reportHost.database()).size();
    });
    EXPECT_EQ(arrived, 1U);
    EXPECT_TRUE(shows(L::Main("報告あり")));
}

TEST(ReportArchive, HoldsOnlySmallPlainFilesAndNoSecrets) {
    const TempFolder outside;
    // An excluded word in the folder's own path excludes nothing.
    const std::string data = outside / "my.js.games";
    // One byte decides: a file of 61439 goes in, one of 61440 stays out.
    writeFile(data + "/deep/er/fits", std::string(61439, 'x'));
    writeFile(data + "/too-large", std::string(61440, 'x'));
    // Of these ten names only "save" is expected in the zip. "old.png/inner" shows that an
    // excluded word counts in a folder below the data folder too.
    for (const char* name : {"save", "notes.json", "old.png/inner", "save-password", "save-password.tmp",
                             "settings.toml", "my-options", "service/service.db-wal", "shared.db", "aaa.zip"})
        writeFile(data + "/" + name, "x");
    // The settings file is named by a roundabout path, so comparing the two paths as text would
    // not recognise it.
    engine::settings::set(engine::settings::kSourceFile, data + "/../my.js.games/my-options");
    writeFile(outside / "private/key", "x");
    fs::create_symlink(outside / "private/key", data + "/linked-file");
    fs::create_directory_symlink(outside / "private", data + "/linked-folder");

    ASSERT_TRUE(problem_report::compressDir_SizeLimit(data, data + "/aaa.zip"));
    EXPECT_EQ(namesInZip(data + "/aaa.zip"), (Names{"deep/er/fits", "save"}));
    // The settings are shared by the whole process, so the source file set above must not stay for
    // the next test.
    engine::settings::clear();
}
