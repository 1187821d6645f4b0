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

// Null when the bytes are damaged or were saved with another password, and `why` then takes in what they can
// tell of it.
std::optional<Document> decodeIfSound(const std::string& path, std::string_view bytes,
                                      const std::string& password, Opening::Unreadable& why) {
    using Unreadable = Opening::Unreadable;
    try {
        return decode(path, bytes, password);
    } catch (const WrongPassword& error) {
        log::warning("cannot open " + path + ": " + error.what());
        why = Opening::together(why, Unreadable::WrongPassword);
    } catch (const Damaged& error) {
        log::warning("cannot open " + path + ": " + error.what());
        why = Opening::together(why, !password.empty() && hasKeyCheck(bytes) ? Unreadable::Damaged
                                                                             : Unreadable::Either);
    }
    return std::nullopt;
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

Opening DocumentFile::open() const {
    Opening opening;
    opening.file = readFile(path);
    if (opening.file) {
        if (auto document = decodeIfSound(path, *opening.file, password, opening.unreadable)) {
            opening.document = std::move(*document);
            opening.source = Opening::Source::File;
            opening.unreadable = Opening::Unreadable::No;
            return opening;
        }
    }
    opening.backup = readFile(backupPath());
    if (opening.backup) {
        if (auto document = decodeIfSound(backupPath(), *opening.backup, password, opening.unreadable)) {
            opening.document = std::move(*document);
            opening.source = Opening::Source::Backup;
            opening.unreadable = Opening::Unreadable::No;
        }
    }
    return opening;
}

std::vector<std::string>
DocumentFile::settle(const Opening& opening,
                     const std::function<void(const std::vector<std::string>&)>& keep) const {
    switch (opening.source) {
    case Opening::Source::File: copyIfPossible(backupPath(), *opening.file); return {};
    case Opening::Source::Backup:
        if (!opening.file) log::warning(path + " is missing");
        copyIfPossible(path, *opening.backup);
        return {};
    case Opening::Source::None: break;
    }
    // Neither yet: the first start.
    if (!opening.found()) return {};
    // Whatever could not be read is kept under a name of its own before anything is removed: a damaged
    // backup left where it is would be replaced by the fresh document at the next start.
    std::vector<std::string> kept;
    for (const auto& [file, found] :
         {std::pair(path, &opening.file), std::pair(backupPath(), &opening.backup)}) {
        if (!*found) continue;
        kept.push_back(setAsideName(path));
        writeFile(kept.back(), **found);
        log::warning("kept the unreadable " + file + " as " + kept.back());
    }
    if (keep) keep(kept);
    removeFile(path);
    removeFile(backupPath());
    return kept;
}

Document DocumentFile::openOrRecover(std::vector<std::string>* setAside) const {
    Opening opening = open();
    const std::vector<std::string> kept = settle(opening);
    if (setAside) setAside->insert(setAside->end(), kept.begin(), kept.end());
    return std::move(opening.document);
}

} // namespace engine::storage
