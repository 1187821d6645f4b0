// Runs the game in a process of its own: another device, or the run before a restart.
#pragma once

#include <string>
#include <string_view>

// Gives the driver's replies. The test fails unless every command was ok.
std::string runDriver(std::string_view options, std::string_view commands);
