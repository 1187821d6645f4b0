/*
 * Runs the script on standard input and exits with 0 if it succeeds, or 1 if it fails or throws.
 */
#include "drive/commands.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    const auto parsed = app::parseCommandLine(app::Program::Driver, argc, argv);
    // Parsing may already settle the exit status, and then no script runs.
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    try {
        return drive::runScript(std::get<app::Options>(parsed), std::cin, std::cout) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "swordward-drive: " << error.what() << '\n';
        return 1;
    }
}
