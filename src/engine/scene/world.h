// The running game as far as the engine knows it: the scene and everything that moves with the frames.
// There is one at a time. It needs no window, so a test makes one and steps it.
#pragma once

#include "engine/core/callback.h"
#include "engine/scene/node.h"

#include <cstdint>
#include <memory>

namespace engine {

class World {
public:
    explicit World(std::int32_t seed = 0);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    Node& root();

    // Runs one frame that stands for `elapsedSeconds`.
    void step(double elapsedSeconds = 1.0 / 60);

    // Called at the point of each frame where it is drawn.
    Action draw;

private:
    void runFixedSteps();

    struct Systems;
    std::unique_ptr<Systems> systems_;
    double fixedTimeOwed_ = 0;
};

// Asks the app to end in good order once this frame is over.
void requestQuit();
bool quitRequested();

} // namespace engine
