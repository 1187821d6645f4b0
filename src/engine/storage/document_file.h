// The file in which a document is kept, and the backup beside it.
#pragma once

#include "engine/storage/document.h"

#include <string>
#include <vector>

namespace engine::storage {

struct DocumentFile {
    std::string path;
    // Empty for a file that is not encrypted.
    std::string password;

    // An empty document when there is no file. Throws Damaged, NewerFormat or a file operation's Error.
    Document read() const;
    // Replaces the file whole or not at all.
    void write(const Document& document) const;

    // Reads as at the start of a run, never destroying the only copy of anything:
    // - a sound file becomes the backup;
    // - a damaged or missing one is replaced by a sound backup;
    // - with no such backup, the file and the backup that cannot be read are each kept as
    //   `path`_b_<number> before either is removed, and the document is empty. Their new names are added
    //   to `setAside`, when given.
    // A newer format, or a file that the system cannot read, throws and leaves everything as it was.
    Document openOrRecover(std::vector<std::string>* setAside = nullptr) const;

    std::string backupPath() const { return path + ".bak"; }
};

} // namespace engine::storage
