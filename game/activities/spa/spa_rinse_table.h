#pragma once
// Stages 2 and 3, second half: the shower rinses the set mask into foam,
// the towel wipes the foam away.
#include <array>

#include "game/activities/spa/spa_scene_table.h"

namespace spa {

inline constexpr Row kShower{.file = "sower.png", .x = 124, .y = 420, .inset = Inset::MinusI5Width, .anchored = true,
                             .ax = 0.98f, .ay = 0.78f, .scale = Scale::Custom, .k = 1.5f, .ky = 1.5f};
inline constexpr const char* kShowerAtRest = "sower.png";
inline constexpr const char* kShowerInHand = "phase3_use_shower.png";
inline constexpr Row kTowel{.file = "phase3_panel_towel.png", .x = 135, .y = 352, .inset = Inset::MinusI5Width,
                            .scale = Scale::Custom, .k = 1.5f, .ky = 1.5f};
inline constexpr const char* kTowelAtRest = "phase3_panel_towel.png";
inline constexpr const char* kTowelInHand = "towel.png";

inline constexpr const char* kApplySparkle = "ToolApplyParticle.plist";
inline constexpr int kSparkleZ = 1001;
inline constexpr const char* kShowerSpray = "shower2 (12).plist";
inline constexpr Point kShowerSprayBuilt{.x = 376, .y = 553, .pos = Pos::Raw};
inline constexpr float kSprayStartSize = 0, kSprayEndSize = 12;

// The probe is built where the shower is; later it rests here.
inline constexpr Row kToolProbe{.file = "Icon.png", .scale = Scale::XY, .k = 0.5f, .ky = 0.5f, .hidden = true};
inline constexpr Point kToolProbeRest{.x = 121, .y = 361, .inset = Inset::MinusI5Width};
inline constexpr Point kToolProbeRestAfterWipe{.x = 121, .y = 361};

inline constexpr int kToolZStart = 10;

// ---- foam
// One row, at each point of the stage's foam.
inline constexpr Row kFoamBubble{.file = "Bath_bubble_part.png", .z = 10, .scale = Scale::Custom, .k = 0, .ky = 0};
inline constexpr std::size_t kFoamCount = 20;
inline constexpr std::array<reef::Vec2, kFoamCount> kHairFoam{{
    {520, 365}, {506, 378}, {520, 377}, {526, 395}, {510, 404}, {526, 408}, {508, 427}, {526, 439}, {505, 450}, {515, 463},
    {502, 481}, {510, 508}, {523, 523}, {530, 544}, {550, 535}, {561, 549}, {579, 539}, {574, 519}, {590, 518}, {592, 503},
}};
inline constexpr std::array<reef::Vec2, kFoamCount> kFaceFoam{{
    {556, 522}, {562, 514}, {545, 517}, {527, 508}, {538, 503}, {544, 477}, {559, 476}, {572, 486}, {585, 489}, {578, 470},
    {567, 465}, {551, 452}, {560, 453}, {549, 466}, {535, 444}, {523, 462}, {527, 474}, {519, 480}, {542, 469}, {541, 452},
}};

// All on scale values. A bubble is foam from 0.1 * ScaleY up; a stroke
// counts while bubble 1 is below 0.4 * ScaleY and adds 0.05 to every
// bubble's height; the rinse is done once bubble 20 is past 0.35 (seven
// strokes in single precision).
inline constexpr float kFoamFrom = 0.1f;
inline constexpr float kStrokeBelow = 0.4f;
inline constexpr float kStrokeGrowth = 0.05f;
inline constexpr double kRinsedPast = 0.35;
inline constexpr float kFoamUp = 0.4f;  // every bubble once rinsed
inline constexpr int kStrokeFade = 3;   // off the mask bar's opacity

// ---- offsets from the finger, times (ScaleX, ScaleY)
inline constexpr reef::Vec2 kTowelFromFinger{15, 60};
inline constexpr reef::Vec2 kShowerFromFinger{45, 40};
inline constexpr reef::Vec2 kProbeFromFinger{75, 50};
inline constexpr reef::Vec2 kSprayParkFromFinger{70, 60};
// The spray: (x + 80 * ScaleX - 50, y + 55 * ScaleY + 42).
inline constexpr reef::Vec2 kSprayFromFingerScaled{80, 55};
inline constexpr reef::Vec2 kSprayFromFingerRaw{-50, 42};
inline constexpr reef::Vec2 kSprayParked{10000, 10000};

// Stage 2: the stroke counts when this rectangle (layer units, from the
// finger) meets the hair mask bar.
inline constexpr float kHairSprayDx = -10, kHairSprayDy = -200, kHairSprayW = 300, kHairSprayH = 180;
// Stage 3: the probe must meet (x - 100 - w / 2, y, w, h) of the hair target.
inline constexpr float kFaceSprayLeft = 100;

inline constexpr float kWipeTime = 0.3f;
inline constexpr float kWipeSoundGap = 0.3f;
inline constexpr float kToolHomeTime = 0.5f;
inline constexpr float kToolHomePause = 0.01f;
inline constexpr float kMaskFadeOut = 0.3f;
inline constexpr float kSparkleBelowTarget = 50;  // times ScaleY
inline constexpr float kTowelHintAfterRinse = 1;
inline constexpr float kNextStageAfterWipe = 1;

inline constexpr const char* kShowerLoop = "shower.mp3";
inline constexpr const char* kWipeSound = "towel.mp3";

}  // namespace spa
