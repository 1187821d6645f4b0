// Fills engine::settings from a TOML file and from --set. docs/settings.md describes each setting.
#pragma once

#include <string>
#include <vector>

namespace app {

// An empty `file` means none. Throws std::runtime_error, with one line for the player, at a file that cannot
// be read, a key that is not a setting, or a value of the wrong kind.
void loadSettings(const std::string& file, const std::vector<std::string>& overrides);

} // namespace app
