/*
 * Keeps one record of the current frame, which beginFrame() advances and the readers look up. Game
 * time adds up capped deltas and real time uncapped ones, so the two part after a slow frame.
 * unixTime() reads only the atomics and the system clock, never the plain frame record.
 */
#include "engine/core/clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>

namespace engine {
namespace {

struct Frame {
    std::int64_t number = 0;
    float realDelta = 0;
    double gameTime = 0;
    bool inFixedStep = false;
};

Frame frame;
std::atomic<double> secondsRun = 0;
std::atomic<double> virtualCalendarStart = 0; // 0 for the system's clock

} // namespace

float deltaTime() {
    return frame.inFixedStep ? kFixedStep : std::min(frame.realDelta, kLongestFrame);
}

float realDeltaTime() {
    return frame.realDelta;
}

double gameTime() {
    return frame.gameTime;
}

double realTime() {
    return secondsRun;
}

std::int64_t frameCount() {
    return frame.number;
}

double unixTime() {
    // Zero stands for "no virtual calendar", so one cannot start at exactly 0.
    if (const double start = virtualCalendarStart; start != 0) return start + secondsRun;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

namespace clock {

void reset() {
    frame = {};
    secondsRun = 0;
    virtualCalendarStart = 0;
}

void beginFrame(double elapsedSeconds) {
    ++frame.number;
    frame.realDelta = static_cast<float>(elapsedSeconds);
    // Needs realDelta set first, since deltaTime() reads it. After 0.5 seconds realDelta is 0.5,
    // but game time grows by a third.
    frame.gameTime += deltaTime();
    secondsRun += elapsedSeconds;
}

void setInFixedStep(bool inside) {
    frame.inFixedStep = inside;
}

void useVirtualCalendar(double start) {
    virtualCalendarStart = start;
}

} // namespace clock
} // namespace engine
