#include "save/save_store.h"

#include "engine/core/settings.h"
#include "engine/device/device.h"
#include "engine/storage/cipher.h"
#include "engine/storage/files.h"

#include <algorithm>
#include <optional>

namespace storage = engine::storage;

namespace {

constexpr std::size_t kPasswordLength = 29;
constexpr std::string_view kPasswordAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";

const std::string& dataFolder() {
    const std::string& folder = engine::device::dataFolder();
    if (folder.empty()) throw storage::Error("no data folder has been chosen");
    return folder;
}

std::string inDataFolder(std::string_view path) {
    return dataFolder() + '/' + std::string(path);
}

bool anySaveExists() {
    return std::ranges::any_of(QVRStashMana::kDocuments, [](std::string_view document) {
        const storage::DocumentFile file{inDataFolder(document), ""};
        return storage::fileExists(file.path) || storage::fileExists(file.backupPath());
    });
}

std::string savePassword() {
    if (std::string configured = engine::settings::text("save.password"); !configured.empty())
        return configured;

    const std::string path = inDataFolder(QVRStashMana::kPasswordFile);
    const std::optional<std::string> stored = storage::readFile(path);
    std::string password = stored.value_or("");
    // An editor adds a line break to a password that was carried over by hand.
    password.erase(password.find_last_not_of("\r\n") + 1);
    if (password.empty()) {
        // Saves without their password are not a new device: a new one would lose them for good.
        if (anySaveExists())
            throw storage::Error("the saves in " + dataFolder() + " need their password, and " + path +
                                 (stored ? " is empty" : " is missing") +
                                 ". Putting it back brings the game back, as does giving the "
                                 "password in the setting save.password.");
        password = storage::randomText(kPasswordLength, kPasswordAlphabet);
        storage::writeFile(path, password);
    }
    return password;
}

} // namespace

storage::DocumentFile QVRStashMana::GetSetting(std::string_view path, bool isAES) {
    return {inDataFolder(path), isAES ? savePassword() : ""};
}

QVRStashMana::QVRStashMana(std::string_view path)
    : settings_(GetSetting(path, true)), stashFile_(settings_.openOrRecover(&setAside_)) {
    for (std::string& name : setAside_)
        name.erase(0, dataFolder().size() + 1);
}

bool Stash2Sousa::fileCheck(const std::string& key) {
    return QVRStashMana::GetSetting(kPath, false).read().contains(key);
}

void Stash2Sousa::Delete(const std::string& key) {
    try {
        const storage::DocumentFile file = QVRStashMana::GetSetting(kPath, false);
        storage::Document document = file.read();
        if (document.erase(key)) file.write(document);
    } catch (const storage::Error&) {
        // The key stays, which harms nothing.
    }
}
