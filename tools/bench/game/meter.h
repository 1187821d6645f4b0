// Records what each frame of a session costs, for as long as it lives.
#pragma once

#include "drive/session.h"

#include <cstdint>
#include <vector>

namespace bench {

struct Cost {
    double wallMs = 0;
    // Of this thread alone, so neither software GL's pixels nor other programs count.
    double cpuMs = 0;
    double allocations = 0;
    double assetLoads = 0;

    // All that this process has spent so far.
    static Cost soFar();
    friend Cost operator-(const Cost& a, const Cost& b);
};

class Meter {
public:
    using Field = double Cost::*;

    explicit Meter(drive::Session& session);
    Meter(const Meter&) = delete;
    Meter& operator=(const Meter&) = delete;
    ~Meter();

    double total(Field field) const;
    double mean(Field field) const;
    // What that share of the frames stays within: 0.5 gives the median, and 1 the most.
    double percentile(Field field, double share) const;

    // Work that counts as part of each frame, before and after the game's own.
    engine::Action before;
    engine::Action after;
    // Is told each frame's cost, and does not add to it.
    engine::Callback<void(const Cost&)> onMeasured;

private:
    drive::Session& session_;
    Cost start_;
    std::vector<Cost> frames_;
};

// The most that has been resident.
double peakMegabytes();

} // namespace bench
