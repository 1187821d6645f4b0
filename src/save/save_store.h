// The save store: one encrypted document in the data folder, held whole in memory.
// Only the records and their values use it, and the cloud restore, through GetSetting.
#pragma once

#include "engine/storage/document_file.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

class QVRStashMana {
public:
    // In the data folder. It holds the password that is made when the setting "save.password" has none,
    // and must never leave the device.
    static constexpr std::string_view kPasswordFile = "save-password";
    // The documents of the two records, each with its backup beside it.
    static constexpr std::array<std::string_view, 2> kDocuments{"qv/DataVIro38", "qv/DataVIro59"};

    // The file at `path` in the data folder, under the save password when `isAES`.
    static engine::storage::DocumentFile GetSetting(std::string_view path, bool isAES);

    // Opens the document, or its backup, or an empty one: see DocumentFile::openOrRecover. Throws when
    // there is no password beside saves that need one.
    explicit QVRStashMana(std::string_view path);

    // The files, named in the data folder, that could not be read and were set aside for an empty document.
    const std::vector<std::string>& setAside() const { return setAside_; }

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
