/*
 * Walks the folder GAME_SOURCES and gives its headers and sources as relative paths with forward
 * slashes, which readGameSource joins to the same folder again.
 */
#include "content/game_sources.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

// The order is whatever the file system gives, so callers must not rely on it.
std::vector<std::string> gameSourcePaths() {
    std::vector<std::string> paths;
    for (const fs::path& file : fs::recursive_directory_iterator(GAME_SOURCES)) {
        if (file.extension() == ".h" || file.extension() == ".cpp")
            paths.push_back(file.lexically_relative(GAME_SOURCES).generic_string());
    }
    return paths;
}

// A file that cannot be opened gives an empty string and no error, so a caller has to check for
// that.
std::string readGameSource(std::string_view path) {
    std::ifstream file(fs::path(GAME_SOURCES) / path);
    return {std::istreambuf_iterator<char>(file), {}};
}
