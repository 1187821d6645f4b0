/*
 * Parses the command line, plays the game, and turns an exception that escapes into one line on
 * standard error and status 1.
 */
#include "app/desktop.h"

#include <fmt/core.h>

#include <exception>

int main(int argc, char** argv) {
    const auto parsed = app::parseCommandLine(app::Program::Game, argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    try {
        return app::playOnDesktop(std::get<app::Options>(parsed));
    } catch (const std::exception& error) {
        fmt::print(stderr, "swordward: {}\n", error.what());
        return 1;
    }
}
