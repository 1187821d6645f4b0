// The fixture for tests of the real game, with the shipped tables, played through the driver's hand.
// Each test's game ends with it, and the next test's starts as the first in a process would. An error line or
// anything missing fails it.
#pragma once

#include "drive/session.h"
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <optional>

class GameTest : public testing::Test {
protected:
    // Runs start-up, until `screen` takes input.
    drive::Session& start(const app::Options& options = {}, std::string_view screen = "title") {
        session_.emplace(options).until(screen);
        return *session_;
    }
    // The same from a preset, straight to the map.
    drive::Session& startOnMap(std::string_view preset) {
        return start({.overrides = {"debug.skipTitle=true"}, .preset = std::string(preset)}, "map");
    }

    void TearDown() override {
        session_.reset();
        EXPECT_EQ(engine::log::errorCount(), expectedErrors);
        EXPECT_EQ(engine::log::missing(), std::vector<std::string>());
    }

    int expectedErrors = 0;

private:
    std::optional<drive::Session> session_;
};
