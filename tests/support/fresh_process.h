// Puts back, before each test, what the process holds for all of its games and tests alike: the log's
// switches, the language, the device's facts, the settings and the battle field's measures. So a test finds
// them as a process of its own would, whatever ran before it.
#pragma once

#include <gtest/gtest.h>

#include <memory>

class FreshProcessState : public testing::EmptyTestEventListener {
public:
    // Remembers the state as it stands now, before any test has run.
    FreshProcessState();
    ~FreshProcessState() override;

    void OnTestStart(const testing::TestInfo&) override;

private:
    struct Field;
    std::unique_ptr<Field> field_;
};
