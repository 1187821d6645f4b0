// Where the game keeps its files.
#pragma once

#include <string>

namespace app {

// The player's own, after the XDG conventions.
std::string defaultDataFolder();
// Empty when the player has none.
std::string defaultSettingsFile();

// Holds a data folder for as long as it lives, so that no second game writes the same saves.
class DataFolder {
public:
    // Makes the folder if need be; an empty path gives a temporary one that is removed afterwards.
    // Throws std::runtime_error, with one line for the player, when it cannot be written or is in use.
    explicit DataFolder(const std::string& path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const std::string& path() const { return path_; }

private:
    std::string path_;
    bool temporary_;
    int lock_ = -1;
};

} // namespace app
