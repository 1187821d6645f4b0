/*
 * Measures frames through a session's two hooks. The first notes the running totals, and the
 * second subtracts them from newer ones and keeps the difference for the statistics. The
 * destructor clears both hooks whoever set them, so two meters on one session must not overlap in
 * time.
 */
#include "bench/game/meter.h"

#include "bench/allocations.h"
#include "engine/core/assets.h"

#include <sys/resource.h>

#include <algorithm>
#include <ctime>

namespace bench {
namespace {

double milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

} // namespace

Cost Cost::soFar() {
    return {milliseconds(CLOCK_MONOTONIC), milliseconds(CLOCK_THREAD_CPUTIME_ID),
            static_cast<double>(allocationCount()), static_cast<double>(engine::assets::accessCount())};
}

Cost operator-(const Cost& a, const Cost& b) {
    return {a.wallMs - b.wallMs, a.cpuMs - b.cpuMs, a.allocations - b.allocations,
            a.assetLoads - b.assetLoads};
}

Meter::Meter(drive::Session& session) : session_(session) {
    session.beforeFrame = [this] {
        start_ = Cost::soFar();
        before();
    };
    session.afterFrame = [this] {
        after();
        // Taken before the cost is stored or passed on, so a growing `frames_` or a slow listener
        // falls between the measured frames.
        const Cost cost = Cost::soFar() - start_;
        frames_.push_back(cost);
        onMeasured(cost);
    };
}

Meter::~Meter() {
    session_.beforeFrame = session_.afterFrame = nullptr;
}

double Meter::total(Field field) const {
    double sum = 0;
    for (const Cost& frame : frames_)
        sum += frame.*field;
    return sum;
}

// Needs at least one frame, as does `percentile`.
double Meter::mean(Field field) const {
    return total(field) / static_cast<double>(frames_.size());
}

double Meter::percentile(Field field, double share) const {
    std::vector<Cost> sorted = frames_;
    std::ranges::sort(sorted, {}, field);
    // The position is rounded down: with 10 frames, 0.5 gives 4.5 and so the fifth cheapest.
    return sorted.at(static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1))).*field;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux tells this in kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

} // namespace bench
