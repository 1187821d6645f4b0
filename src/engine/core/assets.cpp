/*
 * Turns asset names into paths below one root folder, which is looked up once, and reads or lists
 * the files there. read() and list() both go through path(), which does the counting, so each call
 * counts once.
 */
#include "engine/core/assets.h"

#include "engine/core/log.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine::assets {
namespace {

namespace fs = std::filesystem;

std::atomic<int> accesses = 0;

const fs::path& root() {
    static const fs::path folder = [] {
        std::error_code ignored;
        const fs::path program = fs::read_symlink("/proc/self/exe", ignored).parent_path();
        const fs::path beside = program / "assets";
        // With no assets folder beside it, a program in /usr/bin uses /usr/share/swordward.
        return fs::is_directory(beside, ignored) ? beside : program.parent_path() / "share" / "swordward";
    }();
    return folder;
}

} // namespace

std::string path(std::string_view asset) {
    ++accesses;
    return root() / asset;
}

std::optional<std::string> read(std::string_view asset) {
    const std::ifstream file(path(asset), std::ios::binary);
    if (!file) return {};
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> list(std::string_view folder) {
    std::vector<std::string> files;
    std::error_code ignored;
    // A folder that cannot be opened gives an empty list, not an exception.
    for (const auto& entry : fs::directory_iterator(path(folder), ignored)) {
        if (entry.is_regular_file(ignored)) files.push_back(fs::path(folder) / entry.path().filename());
    }
    // The file system returns entries in no particular order.
    std::ranges::sort(files);
    return files;
}

int accessCount() {
    return accesses;
}

void reportMissing(std::string_view asset) {
    if (log::noteMissing("asset", asset)) log::error("Missing asset: " + std::string(asset));
}

} // namespace engine::assets
