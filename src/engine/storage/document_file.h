// The file in which a document is kept, and the backup beside it.
#pragma once

#include "engine/storage/document.h"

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
    // - with no such backup the damaged file, or with the file missing the damaged backup, is kept as
    //   `path`_b_<number>, and the document is empty.
    // A newer format, or a file that the system cannot read, throws and leaves everything as it was.
    Document openOrRecover() const;

    std::string backupPath() const { return path + ".bak"; }
};

} // namespace engine::storage
