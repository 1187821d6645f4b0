/*
 * Runs coroutine tasks in a test world and checks in which frame each kind of wait resumes, that
 * tasks end with their owner, and that an uncaught exception reaches the log. Small tasks await
 * one another, so values and exceptions pass through nested coroutines too.
 */
#include "engine/core/clock.h"
#include "engine/task/task.h"
#include "support/log_capture.h"
#include "support/world_test.h"

#include <memory>
#include <thread>

using namespace engine;

namespace {

using Tasks = WorldTest;

// Returns a value for up to two frames and throws for more, always after the wait.
Task<int> answerAfter(int frames) {
    co_await wait::frames(frames);
    if (frames > 2) throw std::runtime_error("too late");
    co_return 42;
}

// Both parameters are references, so the caller's variables must outlive the task.
Task<> noteFrames(std::vector<std::int64_t>& frames, const bool& go) {
    const auto note = [&frames] { frames.push_back(frameCount()); };
    note();
    const int answer = co_await answerAfter(2);
    EXPECT_EQ(answer, 42);
    note();
    co_await wait::endOfFrame();
    note();
    co_await wait::seconds(0.04f);
    note();
    co_await wait::until([&go] { return go; });
    co_await wait::until([&go] { return go; });
    note();
    co_await wait::fixedStep();
    EXPECT_EQ(deltaTime(), kFixedStep);

    std::thread::id worker;
    co_await wait::worker([&worker] { worker = std::this_thread::get_id(); });
    EXPECT_NE(worker, std::thread::id());
    EXPECT_NE(worker, std::this_thread::get_id());
    note();
}

TEST_F(Tasks, EachWaitResumesInItsFrame) {
    std::vector<std::int64_t> frames;
    bool go = false;
    spawn(root, noteFrames(frames, go));
    runFrames(9);
    go = true;
    runFrames(9);
    // The first note comes from spawn itself, before any frame. go is set after frame 9 and seen
    // in frame 10, and the second until, already true, costs no further frame.
    EXPECT_EQ(frames, (std::vector<std::int64_t>{0, 2, 2, 5, 10, 12}));
}

Task<> count(std::shared_ptr<int> counter) {
    for (;; ++*counter)
        co_await answerAfter(1);
}

TEST_F(Tasks, TheyDieWithTheirOwnerAndFreeWhatTheyHold) {
    const auto counter = std::make_shared<int>(0);
    Node& doomed = root.addChild("doomed");
    spawn(doomed, count(counter));
    spawn(root, count(counter));
    doomed.destroy();
    runFrames(3);
    stopTasks(root);
    runFrames(3);
    // destroy() waits for the end of the frame, so the doomed task still counts once and the other
    // three times.
    EXPECT_EQ(*counter, 1 + 3);
    // The tasks held copies, so a count of 1 shows that both were freed.
    EXPECT_EQ(counter.use_count(), 1);
}

Task<> awaitAFailure() {
    co_await answerAfter(3);
    ADD_FAILURE();
}

TEST_F(Tasks, AFailureThatNobodyCatchesIsLogged) {
    const LogCapture log;
    LogCapture::expectEscapedException();
    spawn(root, awaitAFailure());
    runFrames(5);
    EXPECT_TRUE(log.contains("too late"));
}

} // namespace
