// How far apart the desktop's frames begin. The game runs 60 frames a second, since the camera, inertia and
// the sword's hit window count frames. A display shows a frame only at one of its refreshes, and frames wait
// for the refresh they are shown at, so that none is torn. So a display that refreshes 60 times a second, or
// a whole multiple of that, shows each frame for the same number of refreshes: the frames begin that many of
// its refreshes apart. Any other display cannot show 60 a second evenly, and the frames begin a sixtieth of a
// second apart.
#pragma once

#include <chrono>

namespace app {

// How many refreshes of a display of that rate one frame lasts, or 0 when they differ from frame to frame or
// the rate is not known. Rates one off a multiple of 60 count as that multiple.
int refreshesPerFrame(int refreshHz);

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(Clock::time_point start);

    // Of the display that shows the window now; 0 when it is not known.
    void setRefreshRate(int refreshHz);
    // When the frame after one that ended at `now` is to begin. Lost time is not made up for by a burst of
    // short frames.
    Clock::time_point next(Clock::time_point now);
    Clock::duration period() const { return period_; }

private:
    int refreshHz_ = -1;
    Clock::duration period_{};
    Clock::time_point due_;
};

} // namespace app
