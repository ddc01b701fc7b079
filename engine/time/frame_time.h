#pragma once
// The fixed frame: the virtual clock, the headless and monkey runs, the
// benchmarks and the tests all step by it.
namespace reef {
inline constexpr double kFramesPerSecond = 60.0;
inline constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;
// Clock times this close count as one: sums of frame steps drift by a few
// ulps, so "at or after T" tests t + kClockSlack >= T. Actions, their
// containers, steady plans, timers and fades all use this one.
inline constexpr double kClockSlack = 1e-9;
// Whole frames in `seconds`, to the nearest.
constexpr long framesIn(double seconds) { return long(seconds * kFramesPerSecond + 0.5); }
}  // namespace reef
