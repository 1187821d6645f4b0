// The file in which a document is kept, and the backup beside it.
#pragma once

#include "engine/storage/document.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::storage {

// What a start found of a document, before anything is changed: the document, and what must be done to the
// files to keep it. See DocumentFile::open.
struct Opening {
    // How its copies failed to open, when none did.
    enum class Unreadable {
        No,            // one opened, or there is none
        WrongPassword, // one at least was saved with another password
        Damaged,       // every copy is damaged
        Either,        // no copy can tell damage from another password
    };

    Document document;
    Unreadable unreadable = Unreadable::No;
    // The bytes of the file and of its backup, as they were found.
    std::optional<std::string> file;
    std::optional<std::string> backup;
    // Which of the two opened: the file, the backup, or neither.
    enum class Source { File, Backup, None } source = Source::None;

    // Whether the file or its backup exists.
    bool found() const { return file || backup; }

    // What two failures together tell: a wrong password wherever one is seen, damage only where each copy
    // could tell.
    static constexpr Unreadable together(Unreadable found, Unreadable next) {
        using enum Unreadable;
        if (found == No || found == next || next == WrongPassword) return next;
        return found == WrongPassword ? WrongPassword : Either;
    }
};

struct DocumentFile {
    std::string path;
    // Empty for a file that is not encrypted.
    std::string password;

    // An empty document when there is no file. Throws Damaged, NewerFormat or a file operation's Error.
    Document read() const;
    // Replaces the file whole or not at all.
    void write(const Document& document) const;

    // Reads as at the start of a run, and changes nothing: that is `settle`'s. A newer format, or a file that
    // the system cannot read, throws.
    Opening open() const;
    // Keeps what `open` found, never destroying the only copy of anything:
    // - a sound file becomes the backup;
    // - a damaged or missing one is replaced by a sound backup;
    // - with no such backup, the file and the backup that cannot be read are each kept as
    //   `path`_b_<number>, `keep` is given their names, and only then are both removed.
    // It gives the names of the copies that it set aside.
    std::vector<std::string>
    settle(const Opening& opening,
           const std::function<void(const std::vector<std::string>&)>& keep = {}) const;
    // Both at once. The names of the copies set aside are added to `setAside`, when given.
    Document openOrRecover(std::vector<std::string>* setAside = nullptr) const;

    std::string backupPath() const { return path + ".bak"; }
};

} // namespace engine::storage
