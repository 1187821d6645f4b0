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
constexpr std::string_view kSetAside = "qv/DataVIro38_b_";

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
    std::string startThatMayFail(std::string_view commands) const {
        return runDriverUnchecked(withFolder(""), commands);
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
