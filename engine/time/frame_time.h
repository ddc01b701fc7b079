#pragma once
// The fixed frame: the virtual clock, the headless and monkey runs, the
// benchmarks and the tests all step by it.
namespace reef {
inline constexpr double kFramesPerSecond = 60.0;
inline constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;
// Whole frames in `seconds`, to the nearest.
constexpr long framesIn(double seconds) { return long(seconds * kFramesPerSecond + 0.5); }
}  // namespace reef
