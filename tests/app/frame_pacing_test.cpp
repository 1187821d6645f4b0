#include "app/frame_pacing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using app::FramePacer;
using Clock = FramePacer::Clock;
using Seconds = std::chrono::duration<double>;

double seconds(Clock::duration duration) {
    return std::chrono::duration_cast<Seconds>(duration).count();
}

Clock::duration inSeconds(double value) {
    return std::chrono::duration_cast<Clock::duration>(Seconds(value));
}

// A display, and a game loop on a clock of its own: each frame works for a while that changes from frame to
// frame, swaps, and then sleeps until the pacer's time.
struct Display {
    int reportedHz;
    double actualHz;
    bool swapWaits;
};

struct Frames {
    std::vector<double> begun;
    // The refresh that showed each frame, counted from the start.
    std::vector<std::int64_t> shownAt;

    // From the second frame on, since the first is followed at once by the second.
    double framesPerSecond() const {
        return static_cast<double>(begun.size() - 2) / (begun.back() - begun[1]);
    }
};

Frames play(const Display& display, int frames) {
    const Clock::time_point origin{};
    // The first refresh is at neither the start nor any time that the frames would begin at by themselves.
    constexpr double kFirstRefresh = 0.0037;
    FramePacer pacer(origin);
    Frames run;
    double now = 0;
    std::uint32_t seed = 12345;
    for (int frame = 0; frame < frames; ++frame) {
        run.begun.push_back(now);
        seed = seed * 1664525U + 1013904223U;
        const double work = 0.001 + 0.011 * static_cast<double>(seed >> 8) / static_cast<double>(1U << 24);
        now += work;
        if (display.swapWaits) {
            const auto refresh =
                static_cast<std::int64_t>(std::ceil((now - kFirstRefresh) * display.actualHz));
            run.shownAt.push_back(refresh);
            now = kFirstRefresh + static_cast<double>(refresh) / display.actualHz;
        }
        pacer.setRefreshRate(display.reportedHz);
        const double due = seconds(pacer.next(origin + inSeconds(now)) - origin);
        now = std::max(now, due);
    }
    return run;
}

TEST(FramePacing, AFrameLastsTheSameWholeNumberOfRefreshesWhereSixtyASecondAllowIt) {
    const struct {
        int hz;
        int refreshes;
        double period;
    } cases[] = {
        {0, 0, 1.0 / 60},    {50, 0, 1.0 / 60},   {59, 1, 1.0 / 60},   {60, 1, 1.0 / 60},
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

TEST(FramePacing, BeginsSixtyFramesASecondWhereTheSwapReturnsAtOnce) {
    for (const int hz : {60, 59, 61, 0, 75, 120, 144}) {
        const Frames run =
            play({.reportedHz = hz, .actualHz = static_cast<double>(hz), .swapWaits = false}, 3000);
        EXPECT_NEAR(run.framesPerSecond(), 60.0, 0.01) << hz;
    }
}

// Displays that report 60 refresh a shade faster or slower than that; the pacer must neither hold a frame
// back past a refresh nor let the display's beat drift into its own.
TEST(FramePacing, WhereTheSwapWaitsEveryFrameIsShownAtTheNextRefresh) {
    for (const double hz : {60.0, 60.03, 59.97, 59.94, 61.0}) {
        const Frames run =
            play({.reportedHz = static_cast<int>(std::lround(hz)), .actualHz = hz, .swapWaits = true}, 20000);
        int missed = 0;
        for (std::size_t frame = 1; frame < run.shownAt.size(); ++frame)
            missed += run.shownAt[frame] - run.shownAt[frame - 1] != 1;
        EXPECT_EQ(missed, 0) << hz;
        EXPECT_NEAR(run.framesPerSecond(), hz, 0.01) << hz;
    }
}

// At 120 Hz each frame begins two refreshes after the last, however long the work took.
TEST(FramePacing, KeepsAnEvenBeatAndMakesNoBurstAfterALongFrame) {
    const Clock::time_point start{};
    FramePacer pacer(start);
    pacer.setRefreshRate(120);
    Clock::time_point begun = pacer.next(start);
    for (const double work : {0.005, 0.002, 0.009, 0.0}) {
        const Clock::time_point next = pacer.next(begun + inSeconds(work));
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
