/*
 * Builds the six-byte header and checks it at the front of stored bytes.
 */
#include "engine/storage/header.h"

#include "engine/storage/errors.h"

namespace engine::storage {

std::string Header::bytes() const {
    return std::string(tag) + static_cast<char>(version) + static_cast<char>(~version);
}

std::uint8_t Header::versionIn(std::string_view bytes) const {
    if (bytes.size() < kSize || !bytes.starts_with(tag)) throw Damaged("not saved data");
    const Header found{tag, static_cast<std::uint8_t>(bytes[tag.size()])};
    // Rebuilding the header checks the complement too: version 3 must be followed by 0xFC. This
    // comes before the test for a newer version, so a mismatch is Damaged and not NewerFormat.
    if (!bytes.starts_with(found.bytes()) || found.version < oldest) throw Damaged("unreadable version");
    if (found.version > version) throw NewerFormat("it was written by a newer version of the game");
    return found.version;
}

std::string_view Header::skipIn(std::string_view bytes) const {
    versionIn(bytes);
    return bytes.substr(kSize);
}

} // namespace engine::storage
