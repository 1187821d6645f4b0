// How far apart the desktop's frames begin. The game runs 60 frames a second, since the camera, inertia and
// the sword's hit window count frames, and it must do so whether or not the display's swap waits for a
// refresh: some drivers, settings and virtual or remote displays return from it at once.
//
// A display that refreshes 60 times a second shows each frame at one refresh. Its swap, when it waits,
// spaces the frames by itself; the pacer keeps to a sixtieth of a second, and follows the display where its
// refreshes come a shade sooner than that, so that no refresh is missed. A display that refreshes a whole
// multiple of 60 times shows each frame for that many refreshes, and the frames begin that many refreshes
// apart. Any other display cannot show 60 a second evenly, and the frames begin a sixtieth of a second
// apart.
#pragma once

#include <chrono>

namespace app {

// How many refreshes of a display of that rate one frame lasts, or 0 when they differ from frame to frame or
// the rate is not known. Rates one off a multiple of 60 count as that multiple.
int refreshesPerFrame(int refreshHz);

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // `start` is when the first frame begins. The second begins as soon as the first ends, so that where the
    // swap waits, the frames keep to the display's refreshes from the start.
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
    // How much sooner than due a frame may end and still be taken as the display's own beat.
    Clock::duration following_{};
    Clock::time_point due_;
};

} // namespace app
