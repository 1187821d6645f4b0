// Keeps the spawned tasks and resumes them. Used by the loop and by Task, not by game code.
#pragma once

#include "engine/task/task.h"
#include "engine/task/worker.h"

#include <cstdint>
#include <list>

namespace engine {

class TaskRunner {
public:
    enum class Moment { FixedStep, Frame, EndOfFrame };

    TaskRunner();
    TaskRunner(const TaskRunner&) = delete;
    TaskRunner& operator=(const TaskRunner&) = delete;
    ~TaskRunner();

    static TaskRunner& current();

    void spawn(const Tracked& owner, Task<> task);
    void stop(const Tracked& owner);
    void stopAll();
    void suspend(std::coroutine_handle<> waiting, const Wait& wait);
    // Resumes the tasks that are due, in the order of their spawning.
    void resumeDue(Moment moment);

    Worker& worker() { return worker_; }

private:
    // A spawned task, with whichever of the tasks that it awaits is waiting now.
    struct Strand {
        Handle<const Tracked> owner;
        std::optional<Task<>> task;
        std::coroutine_handle<> waiting;
        Wait wait{Wait::Kind::Frames};
        std::int64_t waitBeganInFrame = 0;
        std::uint64_t waitBeganInPass = 0;
    };

    static bool isDue(Strand& strand, Moment moment);
    void resume(Strand& strand, std::coroutine_handle<> coroutine);
    void dropEnded();

    std::list<Strand> strands_;
    std::list<Strand> spare_;
    Strand* active_ = nullptr;
    std::uint64_t pass_ = 0;
    Worker worker_;
};

} // namespace engine
