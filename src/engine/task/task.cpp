/*
 * Gives coroutine frames their memory and passes spawning, stopping and waiting on to the current
 * TaskRunner. A function in `wait` returns a description of the wait, which reaches the runner
 * when a coroutine suspends on it.
 */
#include "engine/task/task.h"

#include "engine/task/task_runner.h"

#include <memory_resource>

namespace engine {
namespace {

std::pmr::memory_resource& frameMemory() {
#ifdef __SANITIZE_ADDRESS__
    // A pool would hide the use of a freed frame.
    return *std::pmr::new_delete_resource();
#else
    // Unsynchronized, so frames must be made and destroyed on one thread: a job on the worker must
    // not create tasks.
    static std::pmr::unsynchronized_pool_resource pool;
    return pool;
#endif
}

} // namespace

void* detail::PromiseBase::operator new(std::size_t size) {
    return frameMemory().allocate(size);
}

void detail::PromiseBase::operator delete(void* frame, std::size_t size) {
    frameMemory().deallocate(frame, size);
}

void spawn(const Tracked& owner, Task<> task) {
    TaskRunner::current().spawn(owner, std::move(task));
}

void stopTasks(const Tracked& owner) {
    TaskRunner::current().stop(owner);
}

void Wait::await_suspend(std::coroutine_handle<> waiting) const {
    TaskRunner::current().suspend(waiting, *this);
}

namespace wait {

Wait frames(int count) {
    return Wait(Wait::Kind::Frames, static_cast<float>(count));
}

Wait seconds(float seconds) {
    return Wait(Wait::Kind::Seconds, seconds);
}

Wait realSeconds(float seconds) {
    return Wait(Wait::Kind::RealSeconds, seconds);
}

Wait until(const Callback<bool()>& condition) {
    return Wait(Wait::Kind::Condition, 0, condition);
}

Wait fixedStep() {
    return Wait(Wait::Kind::FixedStep);
}

Wait endOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

Wait worker(const Action& job) {
    // The job starts at this call, not at the co_await. Waiting one frame is enough, because the
    // runner finishes the worker's job at the end of the frame.
    TaskRunner::current().worker().start(job);
    return frames(1);
}

} // namespace wait
} // namespace engine
