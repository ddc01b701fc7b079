#pragma once
// Stage 1: the tap, its stream and the two water bars.
#include "game/activities/spa/spa_scene_table.h"

namespace spa {

inline constexpr Row kTap{.file = "tap-on.png", .x = 819, .y = 261, .scale = Scale::XY};
inline constexpr const char* kTapClosed = "tap-on.png";
inline constexpr const char* kTapRunning = "tap-off.png";

// Hangs from its top edge; only its width follows ScaleX.
inline constexpr Row kTapStream{.file = "phase3_tap_water_anim_1.png", .x = 769, .y = 270, .anchored = true,
                                .ax = 0.5f, .ay = 1.0f, .hidden = true};
inline constexpr const char* kTapStreamFrame = "phase3_tap_water_anim_%d.png";  // 1, 2
inline constexpr float kTapStreamDelay = 0.25f;
inline constexpr Point kTapStreamRunning{.x = 771, .y = 268};
inline constexpr Point kTapStreamClosed{.x = 769, .y = 270};

inline constexpr float kSparkleRightOfStream = 60;  // times ScaleX
inline constexpr float kFillTime = 2;               // both bars to 100 %
inline constexpr float kTapHintAgain = 2.3f;        // the hand points at the tap again
inline constexpr float kHairViewAfterClose = 1;

inline constexpr const char* kTapSound = "water tap on off.mp3";
inline constexpr const char* kFillLoop = "water fill in bathtub.mp3";

}  // namespace spa
