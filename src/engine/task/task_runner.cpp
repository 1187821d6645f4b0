/*
 * Keeps each spawned task as a strand in a list until it ends. A coroutine that waits reports
 * itself through `suspend`, which records it in the active strand, and `resumeDue` later resumes
 * that innermost coroutine. A strand without an owner counts as ended, and `dropEnded` frees its
 * frame later, so a task may call `stop` on its own owner.
 */
#include "engine/task/task_runner.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"

#include <cassert>

namespace engine {
namespace {

TaskRunner* running = nullptr;

} // namespace

TaskRunner::TaskRunner() {
    running = this;
}

TaskRunner::~TaskRunner() {
    stopAll();
    running = nullptr;
}

TaskRunner& TaskRunner::current() {
    assert(running && "tasks need a World");
    return *running;
}

void TaskRunner::spawn(const Tracked& owner, Task<> task) {
    if (spare_.empty()) spare_.emplace_back();
    strands_.splice(strands_.end(), spare_, spare_.begin());
    Strand& strand = strands_.back();
    strand.owner = owner;
    strand.task = std::move(task);
    // The no-op handle is what the task continues with at its end, which brings control back to
    // `resume`.
    resume(strand, strand.task->await_suspend(std::noop_coroutine()));
}

void TaskRunner::stop(const Tracked& owner) {
    for (Strand& strand : strands_) {
        if (strand.owner == &owner) strand.owner = nullptr;
    }
}

// Frees the frames at once, so it must not be called from within a running task.
void TaskRunner::stopAll() {
    for (Strand& strand : strands_)
        strand.owner = nullptr;
    dropEnded();
}

void TaskRunner::suspend(std::coroutine_handle<> waiting, const Wait& wait) {
    active_->waiting = waiting;
    active_->wait = wait;
    active_->waitBeganInFrame = frameCount();
    active_->waitBeganInPass = pass_;
}

void TaskRunner::resumeDue(Moment moment) {
    ++pass_;
    for (Strand& strand : strands_) {
        // Tasks spawned during the loop join the end of the list and are reached too. The pass
        // number keeps them, and those that have just begun another wait, from being resumed again
        // in the same pass.
        if (!strand.owner || strand.waitBeganInPass == pass_) continue;
        log::guarded([&] {
            if (isDue(strand, moment)) resume(strand, strand.waiting);
        });
    }
    if (moment == Moment::EndOfFrame) dropEnded();
}

bool TaskRunner::isDue(Strand& strand, Moment moment) {
    Wait& wait = strand.wait;
    if (wait.kind == Wait::Kind::FixedStep) return moment == Moment::FixedStep;
    if (wait.kind == Wait::Kind::EndOfFrame) return moment == Moment::EndOfFrame;
    if (moment != Moment::Frame || strand.waitBeganInFrame == frameCount()) return false;
    if (wait.kind == Wait::Kind::Condition) return wait.condition();

    // A wait of 2 frames begun in frame 10 drops to 1 in frame 11 and to 0 in frame 12, where it
    // is due.
    wait.amount -= wait.kind == Wait::Kind::Frames    ? 1
                   : wait.kind == Wait::Kind::Seconds ? deltaTime()
                                                      : realDeltaTime();
    return wait.amount <= 0;
}

void TaskRunner::resume(Strand& strand, std::coroutine_handle<> coroutine) {
    // A running task may spawn another, which runs inside this call, so the outer strand is put
    // back afterwards.
    Strand* const outer = std::exchange(active_, &strand);
    coroutine.resume();
    active_ = outer;
    if (!strand.task->await_ready()) return;
    strand.owner = nullptr;
    log::guarded([&] { strand.task->await_resume(); });
}

// A job may be working on a task's locals, so it ends before any task is freed.
void TaskRunner::dropEnded() {
    worker_.finish();
    for (auto next = strands_.begin(); next != strands_.end();) {
        const auto strand = next++;
        if (strand->owner) continue;
        *strand = {};
        spare_.splice(spare_.end(), strands_, strand);
    }
}

} // namespace engine
