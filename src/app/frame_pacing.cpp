#include "app/frame_pacing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace app {
namespace {

constexpr int kFramesPerSecond = 60;

FramePacer::Clock::duration inSeconds(double seconds) {
    return std::chrono::duration_cast<FramePacer::Clock::duration>(std::chrono::duration<double>(seconds));
}

} // namespace

int refreshesPerFrame(int refreshHz) {
    const int refreshes = static_cast<int>(std::lround(static_cast<double>(refreshHz) / kFramesPerSecond));
    return refreshes >= 1 && std::abs(refreshHz - refreshes * kFramesPerSecond) <= 1 ? refreshes : 0;
}

FramePacer::FramePacer(Clock::time_point start) : due_(start) {
    setRefreshRate(0);
    due_ -= period_;
}

void FramePacer::setRefreshRate(int refreshHz) {
    if (refreshHz == refreshHz_) return;
    refreshHz_ = refreshHz;
    const int refreshes = refreshesPerFrame(refreshHz);
    if (refreshes >= 2) {
        // The swap waits for one refresh only, so it is the pacer that leaves out the others.
        period_ = inSeconds(static_cast<double>(refreshes) / refreshHz);
        following_ = {};
        return;
    }
    period_ = inSeconds(1.0 / kFramesPerSecond);
    // A display of 61 refreshes a second, the fastest that counts as 60, ends each frame 1.6 % of a frame
    // sooner than due. The share is small enough that a swap that does not wait, on a machine whose frames
    // take nearly all of their time, runs at most 2 % fast.
    constexpr double kShareOfAFrame = 0.02;
    following_ = refreshes == 1 ? inSeconds(kShareOfAFrame / kFramesPerSecond) : Clock::duration{};
}

FramePacer::Clock::time_point FramePacer::next(Clock::time_point now) {
    const Clock::time_point due = due_ + period_;
    if (due <= now - period_ / 2) {
        due_ = now - period_ / 2;
    } else if (due > now && due - now < following_) {
        due_ = now;
    } else {
        due_ = due;
    }
    return due_;
}

} // namespace app
