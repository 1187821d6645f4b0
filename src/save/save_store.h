// The save store: one encrypted document in the data folder, held whole in memory.
// Only the records and their values use it, and the cloud restore, through GetSetting.
#pragma once

#include "engine/storage/document_file.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Why the saves stop the start: the message for the log, and the same in the player's words, as a text key
// and what fills its place holders.
struct SaveStartError : engine::storage::Error {
    SaveStartError(const std::string& message, std::string_view textKey, std::vector<std::string> fillers)
        : Error(message), textKey(textKey), fillers(std::move(fillers)) {}

    std::string textKey;
    std::vector<std::string> fillers;
};

class QVRStashMana {
public:
    // In the data folder. It holds the password that is made when the setting "save.password" has none,
    // and must never leave the device.
    static constexpr std::string_view kPasswordFile = "save-password";
    // The documents of the two records, each with its backup beside it.
    static constexpr std::array<std::string_view, 2> kDocuments{"qv/DataVIro38", "qv/DataVIro59"};

    // The names, one a line, of the copies set aside that the player has not yet been told of, so that a
    // start cut short before the box still tells at the next.
    static constexpr std::string_view kUntoldFile = "qv/set-aside";

    // The file at `path` in the data folder, under the save password when `isAES`.
    static engine::storage::DocumentFile GetSetting(std::string_view path, bool isAES);

    // Reads the document, or its backup, or starts an empty one, and changes no file: see DocumentFile::open.
    // Throws SaveStartError when there is no password beside saves that need one, or a file is from a newer
    // version or cannot be read.
    explicit QVRStashMana(std::string_view path);

    // Throws SaveStartError when saves exist and not one copy of them opens, for a wrong password or damage:
    // the player, and not the start, should decide whether to begin afresh.
    static void requireAnyOpens(std::span<const QVRStashMana* const> stores);
    // Makes the files keep what the constructor found, setting unreadable copies aside: see
    // DocumentFile::settle. Their names join the untold ones before the copies are removed.
    void settle();

    // The files, named in the data folder, that could not be read and were set aside for an empty document.
    const std::vector<std::string>& setAside() const { return setAside_; }

    // What kUntoldFile holds, and writing it (removing it when there are none). Neither fails.
    static std::vector<std::string> untoldSetAside();
    static void setUntoldSetAside(const std::vector<std::string>& names);

    // The stored value, or `def` when there is none. Throws when the key holds another type.
    template <class T>
    T Load(const std::string& key, T def = T()) const {
        const T* stored = stashFile_.find<T>(key);
        return stored ? *stored : def;
    }
    // Changes only the document in memory.
    void Save(const std::string& key, engine::storage::Value data) { stashFile_.set(key, std::move(data)); }
    // Writes the document to its file, or throws.
    void Sync() const { settings_.write(stashFile_); }

    // The document as plain bytes, and back. Bytes that are no document throw and change nothing.
    std::string GetRaw() const { return stashFile_.serialize(); }
    void SetRaw(std::string_view bytes) { stashFile_ = engine::storage::Document::parse(bytes); }

private:
    engine::storage::DocumentFile settings_;
    engine::storage::Opening opening_;
    std::vector<std::string> setAside_;
    engine::storage::Document stashFile_;
};

// Key operations on the default document, a plain one that belongs to neither record.
namespace Stash2Sousa {

inline constexpr std::string_view kPath = "default";

// Whether it holds the key.
bool fileCheck(const std::string& key);
// Removes the key if it is there. It never fails.
void Delete(const std::string& key);

} // namespace Stash2Sousa
