// The command line of the game and of its driver.
#pragma once

#include "engine/device/screen.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app {

enum class Program { Game, Driver };

struct Options {
    std::string dataFolder;             // empty for the program's default
    std::string settingsFile;           // likewise
    std::vector<std::string> overrides; // KEY=VALUE
    bool offline = false;
    engine::screen::Phone phone;

    // The game's.
    bool fullscreen = false;

    // The driver's.
    std::int32_t seed = 1;
    std::string language;
    std::string preset;
};

// The options, or the exit status when the command line has been answered already: by help, the version, or
// one line about what is wrong with it.
std::variant<Options, int> parseCommandLine(Program program, int argc, const char* const* argv);

} // namespace app
