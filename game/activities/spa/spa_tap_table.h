#pragma once
// Stage 1: the tap, its stream and the two water bars.
#include "game/activities/spa/spa_scene_table.h"

namespace spa {

inline constexpr Element kTap{"tap-on.png", design(819, 261), 0, byDesign()};
inline constexpr const char* kTapClosed = "tap-on.png";
inline constexpr const char* kTapRunning = "tap-off.png";

// Hangs from its top edge; only its width follows ScaleX.
inline constexpr Element kTapStream{"phase3_tap_water_anim_1.png", design(769, 270), 0, plain(1), {0.5f, 1.0f}, true};
inline constexpr const char* kTapStreamFrame = "phase3_tap_water_anim_%d.png";  // 1, 2
inline constexpr float kTapStreamDelay = 0.25f;
inline constexpr Spot kTapStreamRunning = design(771, 268);
inline constexpr Spot kTapStreamClosed = design(769, 270);

inline constexpr float kSparkleRightOfStream = 60;  // times ScaleX
inline constexpr float kFillTime = 2;               // both bars to 100 %
inline constexpr float kTapHintAgain = 2.3f;        // the hand points at the tap again
inline constexpr float kHairViewAfterClose = 1;

inline constexpr const char* kTapSound = "water tap on off.mp3";
inline constexpr const char* kFillLoop = "water fill in bathtub.mp3";

}  // namespace spa
