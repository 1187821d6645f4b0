#include "app/frame_pacing.h"

#include <gtest/gtest.h>

namespace {

using app::FramePacer;
using Clock = FramePacer::Clock;
using Seconds = std::chrono::duration<double>;

double seconds(Clock::duration duration) {
    return std::chrono::duration_cast<Seconds>(duration).count();
}

TEST(FramePacing, AFrameLastsTheSameWholeNumberOfRefreshesWhereSixtyASecondAllowIt) {
    const struct {
        int hz;
        int refreshes;
        double period;
    } cases[] = {
        {0, 0, 1.0 / 60},    {50, 0, 1.0 / 60},   {59, 1, 0.9 / 59},   {60, 1, 0.9 / 60},
        {75, 0, 1.0 / 60},   {119, 2, 2.0 / 119}, {120, 2, 2.0 / 120}, {144, 0, 1.0 / 60},
        {180, 3, 3.0 / 180}, {240, 4, 4.0 / 240}, {-5, 0, 1.0 / 60},
    };
    for (const auto& [hz, refreshes, period] : cases) {
        EXPECT_EQ(app::refreshesPerFrame(hz), refreshes) << hz;
        FramePacer pacer(Clock::time_point{});
        pacer.setRefreshRate(hz);
        EXPECT_NEAR(seconds(pacer.period()), period, 1e-9) << hz;
    }
}

// At 120 Hz each frame begins two refreshes after the last, however long the work took.
TEST(FramePacing, KeepsAnEvenBeatAndMakesNoBurstAfterALongFrame) {
    const Clock::time_point start{};
    FramePacer pacer(start);
    pacer.setRefreshRate(120);
    Clock::time_point begun = start;
    for (const double work : {0.005, 0.002, 0.009, 0.0}) {
        const Clock::time_point next =
            pacer.next(begun + std::chrono::duration_cast<Clock::duration>(Seconds(work)));
        EXPECT_NEAR(seconds(next - begun), 2.0 / 120, 1e-9) << work;
        begun = next;
    }

    // After a frame that took a tenth of a second the next begins at once, and only that one is short.
    const Clock::time_point late = begun + std::chrono::milliseconds(100);
    EXPECT_LE(pacer.next(late), late);
    const Clock::time_point after = pacer.next(late);
    EXPECT_NEAR(seconds(after - late), seconds(pacer.period()) / 2, 1e-9);
    EXPECT_NEAR(seconds(pacer.next(after) - after), seconds(pacer.period()), 1e-9);
}

} // namespace
