// The driver's language: one command a line in, one line of JSON out. docs/driver.md lists the commands.
#pragma once

#include "app/options.h"

#include <iosfwd>

namespace drive {

// Plays a script to its end. True when every command was ok and the game logged no error.
bool runScript(const app::Options& options, std::istream& script, std::ostream& replies);

} // namespace drive
