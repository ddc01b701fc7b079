#pragma once
// The level selection's layout sheet and numbers. Positions are raw design
// points; the strip holds one page per level, 1300 points apart.
#include <array>
#include <cstdint>

#include "game/common/layout.h"
#include "game/frame/screen_table.h"

namespace levels {

inline constexpr float kPageWidth = 1300;
// Thumbnail i (1..4) stands at (512 + 1300 (i - 1), 384) in the strip.
inline constexpr float kThumbX = 512, kThumbY = 384;
inline constexpr const char* kThumbImage = "levelscreen_level_%d.png";

// The still rows, in building order: the background first, the buttons
// after the strip.
using namespace layout::words;
using Row = layout::Row<layout::NoHandle>;
inline constexpr Row kBackground{.file = "levelscreen_bg.png", .pos = Pos::WindowCentre, .scale = Scale::XY};
inline constexpr Row kNext{.file = "next_btn.png", .x = 912, .y = 384, .pos = Pos::Raw, .inset = Inset::PlusI5Width};
inline constexpr Row kPrevious{.file = "prev_btn.png", .x = 111, .y = 384, .pos = Pos::Raw,
                               .inset = Inset::MinusI5Width};
inline constexpr Row kHome{.file = "home_btn.png", .x = 70, .y = 70, .pos = Pos::FromTop,
                           .inset = Inset::MinusI5Width};

// The more-apps corner: its button at (1058 x ScaleX, window height - 60).
inline constexpr int kMoreAppsZ = 100;
inline constexpr float kMoreAppsX = 1058, kMoreAppsFromTop = 60;

// The background doubles as the busy mark: at 254 every touch is refused.
inline constexpr std::uint8_t kBusy = 254;
inline constexpr std::uint8_t kReady = 255;
inline constexpr double kSettle = 1.5;  // after building, and after the dance party is chosen
// A scroll button at the end of the strip is dimmed and does nothing.
inline constexpr std::uint8_t kDimmed = 150;

inline constexpr double kScroll = 0.5;
inline constexpr double kLeaveDelay = 1.0;  // home and the thumbnails

inline constexpr const char* kMusic = "level screen.mp3";
inline constexpr const char* kClick = "Other button.mp3";
inline constexpr const char* kAnalyticsName = "Splashkin : LevelSelection";
inline constexpr float kBurstX = 512, kBurstY = 384;

// Strip offset for the page shown; anything else stays on the first page.
constexpr float pageOffset(int viewNo) {
    return viewNo >= 1 && viewNo <= kLevelCount ? -kPageWidth * float(viewNo - 1) : 0.0f;
}

}  // namespace levels
