// Runs the game in a process of its own: another device, or the run before a restart.
#pragma once

#include <string>
#include <string_view>

// Gives the driver's replies. The test fails unless every command was ok.
std::string runDriver(std::string_view options, std::string_view commands);

// The same, but the process is killed as soon as the last command has replied, as when the power fails: no
// orderly quit writes what the game had left for later. One command a line, with no comments.
std::string runDriverAndKill(std::string_view options, std::string_view commands);
