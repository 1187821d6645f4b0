// The time as the game sees it. The loop advances it, so under the driver all of it is virtual.
#pragma once

#include <cstdint>

namespace engine {

inline constexpr float kFixedStep = 0.02f;
inline constexpr float kLongestFrame = 1.0f / 3;

// Seconds that this frame stands for, at most kLongestFrame; kFixedStep inside a fixed step.
float deltaTime();
// Seconds since the previous frame, with no cap.
float realDeltaTime();
// The sum of the frame times so far.
double gameTime();
// Seconds from the start of the loop to the start of this frame, with no cap.
double realTime();
// The number of this frame; the first is 1.
std::int64_t frameCount();
// Seconds since 1970 UTC. Safe to call from any thread.
double unixTime();

// The loop's side.
namespace clock {

void reset();
void beginFrame(double elapsedSeconds);
void setInFixedStep(bool inside);
// From now until the next reset, unixTime() is `start` plus realTime() rather than the system's clock.
void useVirtualCalendar(double start);

} // namespace clock
} // namespace engine
