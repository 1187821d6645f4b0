// Starts of the real game on a data folder whose saves have been damaged, or have lost their password.
#include "engine/storage/files.h"
#include "support/driver_process.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using engine::storage::readFile;
using engine::storage::writeFile;

namespace {

constexpr std::string_view kMain = "qv/DataVIro38";
constexpr std::string_view kSecond = "qv/DataVIro59";
constexpr std::string_view kSetAside = "qv/DataVIro38_b_";
constexpr std::string_view kUntold = "qv/set-aside";

// Of the driver's replies, the reply to the last command.
std::string lastLine(std::string replies) {
    replies.pop_back();
    return replies.substr(replies.rfind('\n') + 1);
}

std::string damaged(std::string bytes) {
    bytes[bytes.size() / 2] ^= 1;
    return bytes;
}

// A data folder, and starts of the game on it.
class Device {
public:
    std::string start(std::string_view commands, std::string_view options = "") const {
        return runDriver(withFolder(options), commands);
    }
    // Its replies, whether the run fails or not.
    std::string startThatMayFail(std::string_view commands, std::string_view options = "") const {
        return runDriverUnchecked(withFolder(options), commands);
    }
    // Killed once the last command has replied.
    std::string startAndKill(std::string_view commands) const {
        return runDriverAndKill(withFolder(""), commands);
    }

    // A game well under way whose main file and backup both hold it. Gives its `state`.
    std::string saveTwice() const {
        start("until title\n", "--preset level-60");
        std::string state = lastLine(start("until title\nstate\n"));
        EXPECT_TRUE(readFile(path(kMain)) == readFile(path(kMain) + ".bak"));
        return state;
    }

    std::string path(std::string_view name) const { return folder / std::string(name); }

    // Every file of the folder, with its bytes.
    std::map<std::string, std::string> contents() const {
        std::map<std::string, std::string> found;
        for (const std::string& name : folder.files())
            found[name] = readFile(folder / name).value();
        return found;
    }

    std::map<std::string, std::string> setAside() const {
        std::map<std::string, std::string> found = contents();
        std::erase_if(found, [](const auto& file) { return !file.first.starts_with(kSetAside); });
        return found;
    }

private:
    std::string withFolder(std::string_view options) const {
        return std::string(options) + " --data-dir '" + folder.path() + "'";
    }

    TempFolder folder;
};

} // namespace

// Left where it was, a damaged backup would be replaced by the fresh game at the next start.
TEST(DamagedStart, EveryUnreadableCopyIsKeptAndThePlayerIsToldWhereOnce) {
    for (const bool mainIsMissing : {false, true}) {
        SCOPED_TRACE(mainIsMissing ? "a missing file beside a damaged backup" : "both damaged");
        const Device device;
        const std::string saved = device.saveTwice();
        const std::string main = device.path(kMain);
        std::vector<std::string> unreadable{damaged(*readFile(main + ".bak"))};
        writeFile(main + ".bak", unreadable.front());
        if (mainIsMissing) {
            engine::storage::removeFile(main);
        } else {
            unreadable.push_back(damaged(*readFile(main)));
            writeFile(main, unreadable.back());
        }

        const std::string told = device.start("until MessageBox\nwait 5\nlook\nstate\n");
        EXPECT_NE(lastLine(told), saved);
        const auto kept = device.setAside();
        ASSERT_EQ(kept.size(), unreadable.size());
        for (const auto& [name, bytes] : kept) {
            EXPECT_NE(told.find(name), std::string::npos) << name << " is not named in " << told;
            EXPECT_NE(std::ranges::find(unreadable, bytes), unreadable.end()) << name;
        }

        const std::string again = device.start("until title\nlook\n");
        EXPECT_EQ(again.find(kSetAside), std::string::npos) << again;
        EXPECT_EQ(device.setAside(), kept);
    }
}

TEST(DamagedStart, SavesWithoutTheirPasswordStopTheStartAndAreLeftAsTheyWere) {
    for (const bool isEmpty : {false, true}) {
        SCOPED_TRACE(isEmpty ? "an empty password" : "no password");
        const Device device;
        const std::string password = device.path("save-password");
        const std::string saved = device.saveTwice();
        const std::string kept = readFile(password).value();
        isEmpty ? writeFile(password, "") : engine::storage::removeFile(password);
        const auto before = device.contents();

        const std::string stopped = device.startThatMayFail("until title\n");
        EXPECT_NE(stopped.find(password + (isEmpty ? " is empty" : " is missing")), std::string::npos)
            << stopped;
        EXPECT_NE(stopped.find("save.password"), std::string::npos) << stopped;
        EXPECT_TRUE(device.contents() == before);

        writeFile(password, kept);
        EXPECT_EQ(lastLine(device.start("until title\nstate\n")), saved);
    }
}

// Starting afresh would set every save aside, though the player may only have a password that is not theirs:
// he decides, and the start stops and changes nothing.
TEST(DamagedStart, SavesThatNoneOpensStopTheStartAndAreLeftAsTheyWere) {
    enum class Spoilt { PasswordWithASpace, CopiedBesideAnotherPassword, EveryCopyDamaged };
    // What the failure screen says, in English and in Japanese.
    struct Case {
        Spoilt spoilt;
        std::string_view english, japanese;
    };
    const Case cases[] = {
        {Spoilt::PasswordWithASpace, "were saved with another password", "別のパスワードで保存されています"},
        {Spoilt::CopiedBesideAnotherPassword, "were saved with another password",
         "別のパスワードで保存されています"},
        {Spoilt::EveryCopyDamaged, "is damaged, and has been left as it is", "すべて壊れていて"},
    };
    const std::string saves[] = {std::string(kMain), std::string(kMain) + ".bak", std::string(kSecond),
                                 std::string(kSecond) + ".bak"};
    for (const auto& [spoilt, english, japanese] : cases) {
        SCOPED_TRACE(english);
        const Device device;
        const std::string saved = device.saveTwice();
        const std::string passwordFile = device.path("save-password");
        const std::string password = *readFile(passwordFile);
        const Device other;
        switch (spoilt) {
        case Spoilt::PasswordWithASpace: writeFile(passwordFile, password + " "); break;
        case Spoilt::CopiedBesideAnotherPassword:
            other.start("until title\n", "--preset two-wins");
            for (const std::string& name : saves)
                writeFile(other.path(name), *readFile(device.path(name)));
            break;
        case Spoilt::EveryCopyDamaged:
            for (const std::string& name : saves)
                writeFile(device.path(name), damaged(*readFile(device.path(name))));
            break;
        }
        const Device& spoiltDevice = spoilt == Spoilt::CopiedBesideAnotherPassword ? other : device;
        const auto before = spoiltDevice.contents();

        for (const auto& [language, told] : {std::pair("en", english), std::pair("ja", japanese)}) {
            const std::string stopped = spoiltDevice.startThatMayFail("wait 3\nlook\nuntil title\n",
                                                                      std::string("--lang ") + language);
            const std::string shown = DriverReplies(stopped).replies.at(1);
            EXPECT_NE(shown.find(told), std::string::npos) << shown;
            EXPECT_NE(shown.find(spoiltDevice.path("qv")), std::string::npos) << shown;
            EXPECT_NE(lastLine(stopped).find(english), std::string::npos) << stopped;
            EXPECT_TRUE(spoiltDevice.contents() == before);
        }

        if (spoilt == Spoilt::EveryCopyDamaged) continue;
        writeFile(spoiltDevice.path("save-password"), password);
        EXPECT_EQ(lastLine(spoiltDevice.start("until title\nstate\n")), saved);
        EXPECT_TRUE(spoiltDevice.setAside().empty());
    }
}

// The box comes a second or two after the copies are set aside; a start that ends in between tells nothing.
TEST(DamagedStart, CopiesSetAsideAreToldOfAtALaterStartWhenTheFirstEndsBeforeTheBox) {
    const Device device;
    device.saveTwice();
    const std::string main = device.path(kMain);
    for (const std::string& name : {main, main + ".bak"})
        writeFile(name, damaged(*readFile(name)));

    const std::string cut = device.startAndKill("wait 1.8\nlook");
    EXPECT_EQ(cut.find("MessageBox"), std::string::npos) << cut;
    const auto kept = device.setAside();
    ASSERT_EQ(kept.size(), 2U);
    EXPECT_TRUE(readFile(device.path(kUntold)).has_value());

    const std::string told = device.start("until MessageBox\nwait 5\nlook\n");
    for (const auto& [name, bytes] : kept)
        EXPECT_NE(told.find(name), std::string::npos) << name << " is not named in " << told;
    EXPECT_FALSE(readFile(device.path(kUntold)).has_value());

    const std::string again = device.start("until title\nwait 5\nlook\n");
    EXPECT_EQ(again.find(kSetAside), std::string::npos) << again;
    EXPECT_EQ(device.setAside(), kept);
}

// A record that stops the start must find the other as it was: a main record restored from its backup, or
// a backup refreshed, before the stop would leave the next start with less than this one had.
TEST(DamagedStart, ASecondRecordThatStopsTheStartFindsEveryFileAsItWas) {
    const Device device;
    const std::string saved = device.saveTwice();
    const std::string main = device.path(kMain);
    const std::string second = device.path(kSecond);
    writeFile(main, damaged(*readFile(main)));
    const std::string sound = *readFile(second);
    writeFile(second, "SWSV\x09\xF6" + sound.substr(6));
    const auto before = device.contents();

    const std::string stopped = device.startThatMayFail("until title\n");
    EXPECT_NE(stopped.find("newer version"), std::string::npos) << stopped;
    EXPECT_TRUE(device.contents() == before);

    writeFile(second, sound);
    const std::string resumed = device.start("until title\nwait 5\nlook\nstate\n");
    EXPECT_EQ(lastLine(resumed), saved);
    EXPECT_EQ(resumed.find("MessageBox"), std::string::npos) << resumed;
    EXPECT_TRUE(device.setAside().empty());
}

// The player's own choice of language is in the second record, which may open when the main one cannot.
TEST(DamagedStart, AStopIsToldInTheLanguageThatThePlayerChose) {
    const Device device;
    device.start("until title\n", "--lang ko");
    const std::string main = device.path(kMain);
    writeFile(main, "SWSV\x09\xF6" + readFile(main)->substr(6));

    const std::string shown = DriverReplies(device.startThatMayFail("wait 3\nlook\n")).replies.at(1);
    EXPECT_NE(shown.find("게임을 시작할 수 없습니다"), std::string::npos) << shown;
    EXPECT_NE(shown.find(main), std::string::npos) << shown;
}
