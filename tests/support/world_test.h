// The fixture for tests that need nodes and frames, but not the game.
#pragma once

#include "engine/scene/world.h"

#include <gtest/gtest.h>

class WorldTest : public testing::Test {
protected:
    void runFrames(int frames) {
        for (int i = 0; i < frames; ++i)
            world.step();
    }
    void runSeconds(double seconds) { runFrames(engine::roundToInt(seconds * 60)); }

    engine::World world;
    engine::Node& root = world.root();
};
