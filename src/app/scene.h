// Assembles the one scene that holds every screen.
#pragma once

namespace engine {
class Node;
}
class GameInit;

// Builds it under `root` and switches it on, which begins start-up.
GameInit& buildScene(engine::Node& root);
