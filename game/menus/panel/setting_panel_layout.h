#pragma once
// The settings panel's one button and the timings around it.
#include <cstdint>

#include "game/common/layout.h"

namespace panel {

// 70 raw points in from the left edge (less the tall-screen inset) and down
// from the top.
using namespace layout::words;
inline constexpr layout::Row<layout::NoHandle> kLevelButton{
    .file = "level_btn.png", .x = 70, .y = 70, .pos = Pos::FromTop, .inset = Inset::MinusI5Width, .scale = Scale::XY};

// Opacity doubles as the press marker.
inline constexpr std::uint8_t kIdle = 255;
inline constexpr std::uint8_t kPressPending = 254;

inline constexpr const char* kPressSound = "Other button.mp3";
inline constexpr float kBounceStep = 0.2f;
// From the press to the popup.
inline constexpr double kPopupDelay = 0.5;
inline constexpr int kPopupZ = 1000;

// The completion reward.
inline constexpr float kPulseScale = 1.1f;
inline constexpr float kRestScale = 1.0f;
inline constexpr double kPulseStep = 1.0;

inline constexpr const char* kAnalyticsName = "Duskhaven : SettingPanel";

}  // namespace panel
