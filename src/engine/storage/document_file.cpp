#include "engine/storage/document_file.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/storage/cipher.h"
#include "engine/storage/files.h"

#include <utility>

namespace engine::storage {
namespace {

constexpr int kSetAsideNumbers = 99999;

Document decode(const std::string& path, std::string_view bytes, const std::string& password) {
    try {
        return password.empty() ? Document::parse(bytes) : Document::parse(decrypt(bytes, password));
    } catch (const NewerFormat& error) {
        throw NewerFormat("cannot open " + path + ": " + error.what());
    }
}

std::optional<Document> decodeIfSound(const std::string& path, std::string_view bytes,
                                      const std::string& password) {
    try {
        return decode(path, bytes, password);
    } catch (const Damaged& error) {
        log::warning("cannot open " + path + ": " + error.what());
        return std::nullopt;
    }
}

// The document is in hand by now, so a copy that fails, on a full disk say, need not stop the game.
void copyIfPossible(const std::string& path, std::string_view bytes) {
    try {
        writeFile(path, bytes);
    } catch (const Error& error) {
        log::warning(error.what());
    }
}

// A name beside `path` that no file has yet.
std::string setAsideName(const std::string& path) {
    std::string name;
    do {
        name = path + "_b_" + std::to_string(cosmeticRandom().range(0, kSetAsideNumbers));
    } while (fileExists(name));
    return name;
}

} // namespace

Document DocumentFile::read() const {
    const auto bytes = readFile(path);
    return bytes ? decode(path, *bytes, password) : Document();
}

void DocumentFile::write(const Document& document) const {
    const std::string plain = document.serialize();
    writeFile(path, password.empty() ? plain : encrypt(plain, password));
}

Document DocumentFile::openOrRecover(std::vector<std::string>* setAside) const {
    const auto bytes = readFile(path);
    if (bytes) {
        if (auto document = decodeIfSound(path, *bytes, password)) {
            copyIfPossible(backupPath(), *bytes);
            return std::move(*document);
        }
    }
    const auto backup = readFile(backupPath());
    // Neither yet: the first start.
    if (!bytes && !backup) return {};
    if (!bytes) log::warning(path + " is missing");
    if (backup) {
        if (auto document = decodeIfSound(backupPath(), *backup, password)) {
            copyIfPossible(path, *backup);
            return std::move(*document);
        }
    }
    // Whatever could not be read is kept under a name of its own before anything is removed: a damaged
    // backup left where it is would be replaced by the fresh document at the next start.
    std::vector<std::string> kept;
    for (const auto& [file, found] : {std::pair(path, &bytes), std::pair(backupPath(), &backup)}) {
        if (!*found) continue;
        kept.push_back(setAsideName(path));
        writeFile(kept.back(), **found);
        log::warning("kept the unreadable " + file + " as " + kept.back());
    }
    removeFile(path);
    removeFile(backupPath());
    if (setAside) setAside->insert(setAside->end(), kept.begin(), kept.end());
    return {};
}

} // namespace engine::storage
