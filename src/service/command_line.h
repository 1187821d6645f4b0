// swordward-server: the service for many players, and the operator's commands.
#pragma once

namespace service {

// Gives the exit status.
int runCommandLine(int argc, const char* const* argv);

} // namespace service
