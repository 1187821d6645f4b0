/*
 * Finds the player's folders and claims a data folder for one running game. The constructor
 * settles the path, creates the folder, checks that it can be written and then locks it, in that
 * order. The open descriptor in lock_ carries the claim until the destructor closes it.
 */
#include "app/folders.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace app {
namespace {

namespace fs = std::filesystem;

// Only an absolute path in the variable counts. XDG_DATA_HOME=/data gives /data/swordward; unset,
// with HOME=/home/me, it gives /home/me/.local/share/swordward.
fs::path userFolder(const char* variable, const char* belowHome) {
    const char* chosen = std::getenv(variable);
    if (chosen && *chosen == '/') return fs::path(chosen) / "swordward";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / belowHome / "swordward";
}

std::runtime_error unwritable(const std::string& folder, std::string_view reason) {
    return std::runtime_error(fmt::format("cannot write to the data folder {}: {}", folder, reason));
}

std::string makeTemporaryFolder() {
    // mkdtemp fills in the six X's in place, so the pattern ends up as the new folder's name.
    std::string pattern = fs::temp_directory_path() / "swordward-XXXXXX";
    if (!mkdtemp(pattern.data())) throw unwritable(pattern, std::strerror(errno));
    return pattern;
}

} // namespace

std::string defaultDataFolder() {
    return userFolder("XDG_DATA_HOME", ".local/share");
}

std::string defaultSettingsFile() {
    const fs::path file = userFolder("XDG_CONFIG_HOME", ".config") / "settings.toml";
    std::error_code ignored;
    // With an error code, exists() answers false instead of throwing, so a path that cannot be
    // examined counts as no file.
    return fs::exists(file, ignored) ? file.string() : std::string();
}

// The system drops the lock with the process, so a crash leaves none behind.
DataFolder::DataFolder(const std::string& path)
    : path_(path.empty() ? makeTemporaryFolder() : fs::absolute(path).string()), temporary_(path.empty()) {
    std::error_code error;
    fs::create_directories(path_, error);
    if (error) throw unwritable(path_, error.message());
    // create_directories is content with a folder that exists already, whoever may write to it.
    if (access(path_.c_str(), W_OK | X_OK) != 0) throw unwritable(path_, std::strerror(errno));

    lock_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock_ < 0) throw unwritable(path_, std::strerror(errno));
    // LOCK_NB makes a second game fail at once instead of waiting for the first to end.
    if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // A constructor that throws never reaches its destructor, so the descriptor is closed
        // here.
        close(lock_);
        throw std::runtime_error(fmt::format("another game is already running on {}", path_));
    }
}

DataFolder::~DataFolder() {
    close(lock_);
    std::error_code ignored;
    if (temporary_) fs::remove_all(path_, ignored);
}

} // namespace app
