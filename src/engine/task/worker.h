// One thread that runs one job at a time for the main thread. It is started by the first job.
#pragma once

#include "engine/core/callback.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace engine {

class Worker {
public:
    // Waits for the job before, if there is one.
    void start(const Action& job);
    // Returns when no job is running.
    void finish();

private:
    void serve(const std::stop_token& stop);

    std::mutex mutex_; // held by the thread while it runs a job
    std::condition_variable_any changed_;
    Action job_;
    std::jthread thread_;
};

} // namespace engine
