#include "engine/core/log.h"
#include "support/fresh_process.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The game logs an escaped exception and goes on. A test fails, unless it said that it expects one.
class FailOnEscapedException : public testing::EmptyTestEventListener {
    static int unwatched() { return engine::log::escapedExceptionCount() - LogCapture::exceptionsSeen; }

    void OnTestStart(const testing::TestInfo&) override { before_ = unwatched(); }
    void OnTestEnd(const testing::TestInfo&) override {
        EXPECT_EQ(unwatched(), before_) << "An exception escaped from a callback";
    }

    int before_ = 0;
};

// Each test finds the log's record as a process of its own would, whatever ran before it.
class FreshLogRecord : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { engine::log::resetRecord(); }
};

} // namespace

int main(int argc, char** argv) {
    // No test plays to a sound card. The sound library reads this once, at its first use in the process.
    setenv("ALSOFT_DRIVERS", "null", 1);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshLogRecord);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshProcessState);
    testing::UnitTest::GetInstance()->listeners().Append(new FailOnEscapedException);
    return RUN_ALL_TESTS();
}
