/*
 * Turns the command line into an Options value, or into an exit status when there is nothing left
 * to run. Options common to both programs are registered first, then those of the chosen one.
 * Parsing writes through references into the Options object, so that object must stay in place
 * until the parse is over.
 */
#include "app/options.h"

#include "engine/core/strings.h"
#include "online/app_version.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace app {
namespace {

constexpr int kUsageError = 2;

// A side that is not a number becomes 0 and fails the lower limit. Because width may not exceed
// height, checking the smallest width and the largest height bounds both sides. 1080x1920 passes;
// 1920x1080 fails for lying on its side, and 1080 alone for having one part.
engine::screen::Phone parseScreen(const std::string& text) {
    constexpr int kSmallestSide = 200;
    constexpr int kLargestSide = 8000;
    const auto sides = engine::split(text, 'x');
    const int width = engine::parseNumber<int>(sides.front()).value_or(0);
    const int height = engine::parseNumber<int>(sides.back()).value_or(0);
    if (sides.size() != 2 || width < kSmallestSide || width > height || height > kLargestSide)
        throw CLI::ValidationError("--screen", "expected an upright size such as 1080x1920, not " + text);
    return {.width = width, .height = height};
}

void addCommonOptions(CLI::App& parser, Options& options) {
    parser.set_version_flag("--version", fmt::format("Swordward {}", SystemDataInit::AppVerStr));
    parser.add_option("--data-dir", options.dataFolder, "Where saves and the local service's data are kept")
        ->type_name("DIR");
    parser.add_option("--settings", options.settingsFile, "The settings file")->type_name("FILE");
    // A vector option would otherwise swallow the words after it, so each --set takes one value
    // and is repeated for more.
    parser.add_option("--set", options.overrides, "One setting, over the file's")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
    // The URL becomes an ordinary override. loadSettings splits it at the first '=', so a URL that
    // contains another '=' stays whole.
    auto* server = parser.add_option_function<std::string>(
        "--server", [&](const std::string& url) { options.overrides.push_back("online.server=" + url); },
        "A shared service, in place of the built-in one");
    server->type_name("URL");
    parser.add_flag("--offline", options.offline, "Play with no service at all")->excludes(server);
    parser
        .add_option_function<std::string>(
            "--screen", [&](const std::string& text) { options.phone = parseScreen(text); },
            "The size of the phone that the window shows (1080x1920)")
        ->type_name("WxH");
}

// The game never registers these, so giving it --seed is a usage error.
void addDriverOptions(CLI::App& parser, Options& options) {
    parser.add_option("--seed", options.seed, "The seed of all chance")->type_name("N");
    parser.add_option("--lang", options.language, "The language, as if the player had chosen it")
        ->type_name("CODE");
    parser.add_option("--preset", options.preset, "Progress to start from")->type_name("NAME");
}

} // namespace

std::variant<Options, int> parseCommandLine(Program program, int argc, const char* const* argv) {
    const bool isGame = program == Program::Game;
    CLI::App parser(isGame ? "Swordward: one huge sword, and another to defend."
                           : "Swordward with no window, steered by commands on standard input.",
                    isGame ? "swordward" : "swordward-drive");
    Options options;
    addCommonOptions(parser, options);
    if (isGame) {
        parser.add_flag("--fullscreen", options.fullscreen, "Fill the display");
    } else {
        addDriverOptions(parser, options);
    }

    try {
        // CLI::Success, thrown for help and the version, derives from ParseError and must be
        // caught first, or a request for help would end with status 2.
        parser.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        return parser.exit(answered);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", parser.get_name(), error.what());
        return kUsageError;
    }
    return options;
}

} // namespace app
