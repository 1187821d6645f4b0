/*
 * Hands one job at a time to a thread through `job_`, which is empty again once the job is over.
 */
#include "engine/task/worker.h"

#include "engine/core/log.h"

namespace engine {

void Worker::start(const Action& job) {
    if (!thread_.joinable()) thread_ = std::jthread([this](const std::stop_token& stop) { serve(stop); });
    finish();
    const std::scoped_lock lock(mutex_);
    job_ = job;
    changed_.notify_all();
}

void Worker::finish() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !job_; });
}

void Worker::serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return static_cast<bool>(job_); })) {
        // The lock stays held during the job, so `finish` cannot return before it ends; the job
        // must not call this Worker itself.
        log::guarded(job_);
        job_ = nullptr;
        changed_.notify_all();
    }
}

} // namespace engine
