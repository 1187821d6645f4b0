/*
 * Opens the encrypted save documents, finds or creates their password, and remembers which
 * unreadable copies the player has yet to hear of. Constructing a store reads its document without
 * changing it; requireAnyOpens then judges all stores together, and settle lets the files follow
 * what was found. The password comes from a setting, or else from a file in the data folder.
 * Trouble found while opening or judging the saves is thrown as SaveStartError, which carries a
 * detailed text, a short Japanese one and the paths concerned.
 */
#include "save/save_store.h"

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/storage/cipher.h"
#include "engine/storage/files.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace storage = engine::storage;

namespace {

constexpr std::size_t kPasswordLength = 29;
constexpr std::string_view kPasswordAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";

// Throws on an empty folder, because inDataFolder would otherwise turn "qv" into "/qv", a path at
// the root of the file system.
const std::string& dataFolder() {
    const std::string& folder = engine::device::dataFolder();
    if (folder.empty()) throw storage::Error("no data folder has been chosen");
    return folder;
}

std::string inDataFolder(std::string_view path) {
    return dataFolder() + '/' + std::string(path);
}

// A backup counts as a save too, since it needs the same password. The empty password is enough
// here, as only the paths are used; asking GetSetting for an encrypted document would call
// savePassword, which itself calls this.
bool anySaveExists() {
    return std::ranges::any_of(QVRStashMana::kDocuments, [](std::string_view document) {
        const storage::DocumentFile file{inDataFolder(document), ""};
        return storage::fileExists(file.path) || storage::fileExists(file.backupPath());
    });
}

constexpr std::string_view kPasswordSetting = "save.password";

// Where the password comes from, as the player would look for it.
std::string passwordPlace() {
    // Must follow the same precedence as savePassword, or the error would send the player to the
    // wrong place.
    return engine::settings::text(kPasswordSetting).empty() ? inDataFolder(QVRStashMana::kPasswordFile)
                                                            : std::string(kPasswordSetting);
}

std::string savePassword() {
    if (std::string configured = engine::settings::text(kPasswordSetting); !configured.empty())
        return configured;

    const std::string path = inDataFolder(QVRStashMana::kPasswordFile);
    // Kept as an optional so that the error below can tell a missing file from an empty one.
    const std::optional<std::string> stored = storage::readFile(path);
    std::string password = stored.value_or("");
    // An editor adds a line break to a password that was carried over by hand.
    password.erase(password.find_last_not_of("\r\n") + 1);
    // Also true for a file of nothing but line breaks: find_last_not_of then gives npos, npos + 1
    // wraps to 0, and erase removes the whole text.
    if (password.empty()) {
        // Saves without their password are not a new device: a new one would lose them for good.
        if (anySaveExists())
            throw SaveStartError("the saves in " + dataFolder() + " need their password, and " + path +
                                     (stored ? " is empty" : " is missing") +
                                     ". Putting it back brings the game back, as does giving the "
                                     "password in the setting save.password.",
                                 stored ? "セーブのパスワードが空です" : "セーブのパスワードがありません",
                                 {dataFolder(), path});
        // Reached only when neither a save nor a backup exists. The password is stored before it
        // is returned, so no document is encrypted with one that was never written down.
        password = storage::randomText(kPasswordLength, kPasswordAlphabet);
        storage::writeFile(path, password);
    }
    return password;
}

SaveStartError unreadableSaves(storage::Opening::Unreadable why) {
    using enum storage::Opening::Unreadable;
    const std::string saves = inDataFolder("qv");
    const std::string password = passwordPlace();
    const std::string afresh = " Moving " + saves + " aside starts a new game.";
    switch (why) {
    case WrongPassword:
        return {"the saves in " + saves + " were saved with another password than the one in " + password +
                    ". Putting their own password back in " + password + " brings the game back." + afresh,
                "セーブデータのパスワードが違います",
                {saves, password}};
    case Damaged:
        return {"every save in " + saves + " is damaged, and has been left as it is." + afresh,
                "セーブデータがすべて壊れています",
                {saves}};
    // Without a single known cause, the message after the switch names both possibilities.
    case No:
    case Either: break;
    }
    return {
        "none of the saves in " + saves + " opens with the password in " + password +
            ": they are damaged, or were saved with another password. Putting their own password back in " +
            password + " brings the game back." + afresh,
        "セーブデータがパスワードで開けません",
        {saves, password}};
}

} // namespace

// The password is looked up only for an encrypted document, so opening a plain one neither needs
// nor creates the password file.
storage::DocumentFile QVRStashMana::GetSetting(std::string_view path, bool isAES) {
    return {inDataFolder(path), isAES ? savePassword() : ""};
}

// A document that is damaged or has another password is not reported here: that is noted in
// opening_, for requireAnyOpens to weigh against the other stores.
QVRStashMana::QVRStashMana(std::string_view path) : settings_(GetSetting(path, true)) {
    try {
        opening_ = settings_.open();
    } catch (const storage::NewerFormat& error) {
        throw SaveStartError(error.what(), "新しいバージョンのセーブデータです", {settings_.path});
    } catch (const storage::FileError& error) {
        throw SaveStartError(error.what(), "セーブデータを読めません", {inDataFolder("qv")});
    }
    stashFile_ = std::move(opening_.document);
}

// One readable document is enough to go on, even if the other is damaged. Stores that found
// nothing are skipped, so a new device, where none finds any, passes as well. It throws only when
// something was found and none of it opens.
void QVRStashMana::requireAnyOpens(std::span<const QVRStashMana* const> stores) {
    using Unreadable = storage::Opening::Unreadable;
    Unreadable why = Unreadable::No;
    for (const QVRStashMana* store : stores) {
        const storage::Opening& opening = store->opening_;
        if (!opening.found()) continue;
        if (opening.unreadable == Unreadable::No) return;
        why = storage::Opening::together(why, opening.unreadable);
    }
    if (why != Unreadable::No) throw unreadableSaves(why);
}

void QVRStashMana::settle() {
    const auto relative = [](std::vector<std::string> names) {
        // Cuts the folder and its slash: with the folder "/data", the first 6 characters of
        // "/data/qv/a" go and "qv/a" is left. Each name must therefore begin with the data folder.
        for (std::string& name : names)
            name.erase(0, dataFolder().size() + 1);
        return names;
    };
    setAside_ = relative(settings_.settle(opening_, [&](const std::vector<std::string>& kept) {
        // The new names are appended to the stored ones, because setUntoldSetAside replaces the
        // whole list and the other record may just have added its own. DataLoad reads the list
        // before settling, so these names do not reach the notice twice.
        std::vector<std::string> untold = untoldSetAside();
        std::ranges::copy(relative(kept), std::back_inserter(untold));
        setUntoldSetAside(untold);
    }));
    opening_ = {};
}

// A missing file means an empty list. A failed read is only logged and gives an empty list too, so
// this notice cannot stop a start.
std::vector<std::string> QVRStashMana::untoldSetAside() {
    try {
        const std::string text = storage::readFile(inDataFolder(kUntoldFile)).value_or("");
        std::vector<std::string> names;
        // The line break after the last name leaves an empty piece, which is skipped.
        for (const std::string_view line : engine::split(text, '\n'))
            if (!line.empty()) names.emplace_back(line);
        return names;
    } catch (const storage::Error& error) {
        engine::log::warning(error.what());
        return {};
    }
}

// Replaces the stored list, one name to a line; an empty list removes the file, which is how the
// names are forgotten once the player has been told.
void QVRStashMana::setUntoldSetAside(const std::vector<std::string>& names) {
    const std::string path = inDataFolder(kUntoldFile);
    try {
        if (names.empty()) {
            storage::removeFile(path);
            return;
        }
        std::string lines;
        for (const std::string& name : names)
            lines += name + '\n';
        storage::writeFile(path, lines);
    } catch (const storage::Error& error) {
        // The player is still told by this process.
        engine::log::warning(error.what());
    }
}

// Reads the plain document afresh on each call. Unlike Delete, it lets a storage error reach the
// caller.
bool Stash2Sousa::fileCheck(const std::string& key) {
    return QVRStashMana::GetSetting(kPath, false).read().contains(key);
}

void Stash2Sousa::Delete(const std::string& key) {
    try {
        const storage::DocumentFile file = QVRStashMana::GetSetting(kPath, false);
        storage::Document document = file.read();
        // The file is rewritten only if the key was there.
        if (document.erase(key)) file.write(document);
    } catch (const storage::Error&) {
        // The key stays, which harms nothing.
    }
}
