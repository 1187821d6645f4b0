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
}

void FramePacer::setRefreshRate(int refreshHz) {
    if (refreshHz == refreshHz_) return;
    refreshHz_ = refreshHz;
    const int refreshes = refreshesPerFrame(refreshHz);
    if (refreshes == 0) {
        period_ = inSeconds(1.0 / kFramesPerSecond);
    } else if (refreshes == 1) {
        // The wait for the refresh spaces the frames by itself. This only keeps a display that does not wait
        // from being outrun, and is a little shorter than a refresh so as never to hold a frame back past
        // one.
        constexpr double kShareOfARefresh = 0.9;
        period_ = inSeconds(kShareOfARefresh / refreshHz);
    } else {
        period_ = inSeconds(static_cast<double>(refreshes) / refreshHz);
    }
}

FramePacer::Clock::time_point FramePacer::next(Clock::time_point now) {
    due_ = std::max(due_ + period_, now - period_ / 2);
    return due_;
}

} // namespace app
