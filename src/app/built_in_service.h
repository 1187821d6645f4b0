// The service that runs inside the game, so that the arena, ranking and backup work with no set-up.
#pragma once

#include <memory>
#include <string>

namespace service {
class Server;
}

namespace app {

// Starts it on a free loopback port, with its database in `dataFolder`/service and access values made for
// this run, and points the settings at it. If it cannot start, that is reported and the game plays on without
// it.
std::unique_ptr<service::Server> startBuiltInService(const std::string& dataFolder);

} // namespace app
