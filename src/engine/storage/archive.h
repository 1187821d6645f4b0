// Zip archives of a folder's files. Every failure is thrown as an Error.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine::storage {

struct FolderEntry {
    std::string path;
    std::string name; // below the folder, with "/" between its parts
    std::uint64_t size = 0;
};

// The regular files at every depth, sorted by name. No link is listed or followed.
std::vector<FolderEntry> listFiles(const std::string& folder);
// Whether both paths lead to one existing file.
bool isSameFile(const std::string& first, const std::string& second);

// Writes a standard archive at the highest compression, whole or not at all, in place of any file there.
// With no entries there is no archive.
void writeZip(const std::string& path, std::span<const FolderEntry> entries);

} // namespace engine::storage
