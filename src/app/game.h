// The whole game, with no window and no loop of its own: whoever holds it steps its world.
// Ending it is an orderly exit, which writes the saves that are pending.
#pragma once

#include "app/folders.h"
#include "app/options.h"
#include "engine/scene/world.h"

#include <memory>

class GameInit;
namespace service {
class Server;
}

namespace app {

// Applies the settings and the facts of the device, holds the data folder, and runs the built-in service. It
// comes before a Game, and before a window. Throws std::runtime_error, with one line for the player.
class Environment {
public:
    explicit Environment(const Options& options);
    ~Environment();

    // Null when the game is offline or uses a shared service.
    service::Server* builtInService() const { return service_.get(); }

private:
    DataFolder dataFolder_;
    std::unique_ptr<service::Server> service_;
};

class Game {
public:
    Game(const Environment& environment, std::int32_t seed);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    engine::World& world() { return world_; }
    GameInit& startup() { return startup_; }

private:
    engine::World world_;
    GameInit& startup_;
};

} // namespace app
