/*
 * Checks that a DocumentFile gives back a whole document, old or new, whatever happens to the
 * disk, the process or the bytes. write() replaces the main file, and openOrRecover() keeps a
 * backup of what it opened, falls back to that backup, or sets unreadable copies aside under new
 * names. The tests provoke trouble with a FaultyDisk, which acts on file calls for as long as the
 * object lives, with SIGKILL, and with damaged contents. Its scope therefore matters: most checks
 * come after it has ended, when the disk works again.
 */
#include "engine/core/random.h"
#include "engine/storage/cipher.h"
#include "engine/storage/document_file.h"
#include "engine/storage/header.h"
#include "support/faulty_disk.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

using namespace engine::storage;

namespace {

// The number tells versions apart. The filling repeats it, so a mixture of two versions equals
// neither of them.
Document numbered(int number) {
    Document document;
    document.set("number", number);
    document.set("filling", std::vector<int>(100, number));
    return document;
}

class StorageFile : public testing::Test {
protected:
    // The files that were set aside, as their contents.
    std::vector<std::string> setAside() const {
        std::vector<std::string> contents;
        for (const std::string& name : folder.files())
            if (name.starts_with("saves/main_b_")) contents.push_back(*readFile(folder / name));
        return contents;
    }

    // Writes a sound file to spoil, so it leaves document 2 behind as the main file. The last
    // entry decrypts with the right password and fails only as a document.
    std::vector<std::string> damagedFiles() const {
        file.write(numbered(2));
        const std::string sound = *readFile(file.path);
        std::string flipped = sound;
        flipped[sound.size() / 2] ^= 1;
        return {"",
                sound.substr(0, sound.size() - 1),
                flipped,
                randomText(500, "SWV\x01\xFE"),
                encrypt(numbered(2).serialize(), "another password"),
                encrypt("no document", file.password)};
    }

    LogCapture log;
    TempFolder folder;
    // Uses folder in its initializer, so it has to be declared after it.
    DocumentFile file{folder / "saves/main", "password"};
};

} // namespace

TEST_F(StorageFile, AWriteSyncsTheBytesBeforeTheRenameAndTheFolderAfterIt) {
    EXPECT_EQ(file.openOrRecover(), Document());
    EXPECT_TRUE(folder.files().empty());
    file.write(numbered(1));

    // Begins after the first write, so that the list holds the calls of one ordinary save over an
    // existing file.
    FaultyDisk disk;
    file.write(numbered(2));
    // If the rename came before the first fsync, a power cut could leave the main name on a file
    // whose bytes never reached the disk. The second open, fsync and close are for the folder,
    // which holds the new name.
    EXPECT_EQ(disk.calls, (std::vector<std::string>{"open", "write", "fsync", "close", "rename", "open",
                                                    "fsync", "close"}));
}

TEST_F(StorageFile, FailingEachOperationOfAWriteIsReportedAndLeavesAWholeDocument) {
    for (const int cause : {EIO, ENOSPC}) {
        // Fails the first call, then the second and so on, until failAt lies past the last call
        // and a write gets through untouched.
        for (int failAt = 0;; ++failAt) {
            file.write(numbered(1));
            bool reported = false;
            bool failed = false;
            {
                FaultyDisk disk;
                disk.failAt = failAt;
                disk.cause = cause;
                // A full disk goes on failing, so cleaning up after the error meets failures too.
                // With EIO a single call fails.
                disk.staysBroken = cause == ENOSPC;
                // Caps what one write call takes, so the saving code has to carry on after a short
                // write.
                disk.longestWrite = 200;
                try {
                    file.write(numbered(2));
                } catch (const Error&) {
                    reported = true;
                }
                failed = disk.hasFailed();
            }
            ASSERT_EQ(reported, failed) << failAt;
            // After a failure either version is right: if the folder's fsync fails, the rename has
            // already put the new document in place.
            ASSERT_TRUE(file.read() == numbered(2) || (failed && file.read() == numbered(1))) << failAt;
            // No temporary file may stay behind, whichever call failed.
            ASSERT_EQ(folder.files(), std::vector<std::string>{"saves/main"});
            if (!failed) break;
        }
    }
}

TEST_F(StorageFile, FailingEachOperationOfARecoveryLosesNothing) {
    struct Case {
        bool hasBackup;
        bool isMissing;
    };
    // The cases share one folder, so the one without a backup must run before the others write
    // theirs.
    for (const auto [hasBackup, isMissing] : {Case{false, false}, Case{true, false}, Case{true, true}}) {
        if (hasBackup) DocumentFile{file.backupPath(), file.password}.write(numbered(1));
        // failed is an int used as a flag. It starts true to enter the loop, which ends after the
        // first recovery that met no failure.
        for (int failAt = 0, failed = true; failed; ++failAt) {
            // A different text each round, so that setAside() shows whether this very copy was
            // kept.
            const std::string damaged = "damaged " + std::to_string(failAt);
            isMissing ? removeFile(file.path) : writeFile(file.path, damaged);
            {
                FaultyDisk disk;
                disk.failAt = failAt;
                try {
                    // It may throw or not. What counts is that the undisturbed call below still
                    // finds everything.
                    file.openOrRecover();
                } catch (const Error&) {
                }
                failed = disk.hasFailed();
            }
            ASSERT_EQ(file.openOrRecover(), hasBackup ? numbered(1) : Document()) << failAt;
            // Without a backup the damaged bytes are the last trace of the save and must have been
            // set aside.
            ASSERT_TRUE(hasBackup || std::ranges::count(setAside(), damaged) > 0) << failAt;
            ASSERT_EQ((DocumentFile{file.backupPath(), file.password}.read()),
                      hasBackup ? numbered(1) : Document())
                << failAt;
        }
    }
}

TEST_F(StorageFile, KillingASavingProcessLeavesAWholeDocument) {
    file.write(numbered(0));
    engine::Random random(1);
    // On a slow or busy machine the child needs longer to finish a save at all.
    int longestLife = 15000;
    for (int round = 0; round < 60; ++round) {
        // The child opens and saves without pause, and each round goes on from whatever the last
        // kill left behind.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                while (true)
                    file.write(numbered(*file.openOrRecover().find<int>("number") + 1));
            } catch (...) {
                // Leaves at once, without running the test framework's exit code in the child. The
                // parent then sees a normal exit instead of SIGKILL and fails the round.
                _exit(1);
            }
        }
        usleep(random.range(0, longestLife));
        kill(child, SIGKILL);
        int status = 0;
        // Besides collecting the status, this makes sure that the child has stopped writing before
        // the file is read.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        const Document found = file.read();
        // Any number will do, but the filling must belong to it.
        ASSERT_EQ(found, numbered(*found.find<int>("number")));
        if (found == numbered(0)) longestLife += 10000;
    }
    // If no save had ever finished, the rounds above would have proved nothing.
    EXPECT_NE(file.read(), numbered(0));
}

// Nothing for a missing file.
TEST_F(StorageFile, ADamagedOrMissingFileIsReplacedByTheBackupOfTheLastStart) {
    // Comes before the writes below, because it overwrites the main file itself.
    const auto damaged = damagedFiles();
    std::vector<std::optional<std::string>> cases(damaged.begin(), damaged.end());
    cases.emplace_back();
    file.write(numbered(1));
    // Opening makes document 1 the backup. Document 2 is written without another opening, so
    // recovery leads back to 1.
    file.openOrRecover();
    file.write(numbered(2));
    for (const auto& found : cases) {
        found ? writeFile(file.path, *found) : removeFile(file.path);
        EXPECT_EQ(file.openOrRecover(), numbered(1));
        EXPECT_EQ(file.read(), numbered(1));
        EXPECT_EQ(file.openOrRecover(), numbered(1));
        EXPECT_EQ((DocumentFile{file.backupPath(), file.password}.read()), numbered(1));
    }
    EXPECT_TRUE(setAside().empty());
}

TEST_F(StorageFile, WithNoSoundBackupEveryUnreadableCopyIsKept) {
    struct Case {
        std::optional<std::string> file, backup;
    };
    // With six damaged contents, each alone and with a damaged backup, this makes 13 cases.
    std::vector<Case> cases{{std::nullopt, "damaged backup"}};
    for (const std::string& damaged : damagedFiles()) {
        cases.push_back({damaged, std::nullopt});
        cases.push_back({damaged, "damaged backup"});
    }
    std::vector<std::string> expected;
    for (const auto& [found, backup] : cases) {
        for (const auto& [path, bytes] :
             {std::pair(file.path, found), std::pair(file.backupPath(), backup)}) {
            bytes ? writeFile(path, *bytes) : removeFile(path);
            if (bytes) expected.push_back(*bytes);
        }
        // The generator starts from the same seed in each case, so a copy that took its name
        // without looking would overwrite an earlier one.
        engine::cosmeticRandom() = engine::Random(1); // so that the names collide
        std::vector<std::string> names;
        EXPECT_EQ(file.openOrRecover(&names), Document());
        EXPECT_FALSE(fileExists(file.path));
        EXPECT_FALSE(fileExists(file.backupPath()));
        EXPECT_EQ(names.size(), std::size_t{found.has_value()} + std::size_t{backup.has_value()});
        for (const std::string& name : names)
            EXPECT_TRUE(name.starts_with(file.path + "_b_")) << name;
    }
    // Counts duplicates too: "damaged backup" was written seven times and must be there seven
    // times.
    EXPECT_TRUE(std::ranges::is_permutation(setAside(), expected));
}

// A start that stops must not have changed anything, so opening only reads; and where no copy opens, the
// player is told whether the password or the bytes are at fault.
TEST_F(StorageFile, OpeningChangesNothingAndTellsAWrongPasswordFromDamage) {
    using enum Opening::Unreadable;
    file.write(numbered(1));
    const std::string sound = *readFile(file.path);
    std::string flipped = sound;
    flipped[sound.size() / 2] ^= 1;
    const std::string otherPassword = encrypt(numbered(1).serialize(), "another password");
    const std::string garbage = randomText(500, "SWV\x01\xFE");
    struct Case {
        std::optional<std::string> file, backup;
        Opening::Unreadable unreadable;
        Opening::Source source;
    };
    // One copy that opens is enough for No. Otherwise a copy under another password outweighs
    // damage in the other one, and garbage, alone or beside damage, leaves the question open as
    // Either.
    const Case cases[] = {
        {otherPassword, otherPassword, WrongPassword, Opening::Source::None},
        {flipped, std::nullopt, Damaged, Opening::Source::None},
        {flipped, otherPassword, WrongPassword, Opening::Source::None},
        {std::nullopt, garbage, Either, Opening::Source::None},
        {flipped, garbage, Either, Opening::Source::None},
        {flipped, sound, No, Opening::Source::Backup},
        {sound, flipped, No, Opening::Source::File},
    };
    for (const Case& test : cases) {
        removeFile(file.path);
        removeFile(file.backupPath());
        if (test.file) writeFile(file.path, *test.file);
        if (test.backup) writeFile(file.backupPath(), *test.backup);
        const std::vector<std::string> before = folder.files();

        const Opening opening = file.open();
        EXPECT_EQ(opening.unreadable, test.unreadable);
        EXPECT_EQ(opening.source, test.source);
        EXPECT_EQ(opening.document, test.source == Opening::Source::None ? Document() : numbered(1));
        // The names alone would not show a rewritten file, so the contents of both copies are
        // compared as well. A missing file reads as an empty optional.
        EXPECT_EQ(folder.files(), before);
        EXPECT_EQ(readFile(file.path), test.file);
        EXPECT_EQ(readFile(file.backupPath()), test.backup);
    }
}

TEST_F(StorageFile, ANewerFormatIsRefusedAndLeftUntouched) {
    file.write(numbered(1));
    // Makes a sound backup, so that falling back to it would be possible. That would roll a newer
    // save back, hence the exception.
    file.openOrRecover();
    // The version is raised once in the header of the file and once in that of the document inside
    // the encryption.
    for (const std::string& newer :
         {Header{"SWSV", 3}.bytes(), encrypt(Header{"SWDC", 2}.bytes(), file.password)}) {
        writeFile(file.path, newer);
        EXPECT_THROW(file.openOrRecover(), NewerFormat);
        EXPECT_EQ(readFile(file.path), newer);
        EXPECT_EQ(folder.files().size(), 2U);
    }
}

TEST_F(StorageFile, AReadErrorDoesNotRollASoundFileBack) {
    file.write(numbered(1));
    file.openOrRecover();
    file.write(numbered(2));
    FaultyDisk disk;
    // Calls count from 0, so the first one succeeds and the second fails, once. Taken for damage,
    // this would bring back document 1 from the backup.
    disk.failAt = 1;
    EXPECT_THROW(file.openOrRecover(), Error);
    EXPECT_EQ(file.openOrRecover(), numbered(2));
}
