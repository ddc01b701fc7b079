#pragma once
// Stages 2 and 3: the hair and face masks. One mechanism, two columns: the
// MaskKind rows below hold everything in which hair and face differ.
#include <array>
#include <span>

#include "game/activities/spa/spa_scene_table.h"

namespace spa {

// ---- the hair panel and its buttons (slide in from the right)
inline constexpr Row kHairPanel{.file = "hairMaskPhase3_self.png", .x = 911, .y = 221, .inset = Inset::PlusI5Width,
                                .scale = Scale::XY};
// At their homes; button 1 is larger.
inline constexpr std::array<Row, 3> kHairButtons{{
    {.file = "hairMaskPhase3_button01.png", .x = 819, .y = 181, .inset = Inset::PlusI5Width, .scale = Scale::XY,
     .k = 1.3f, .ky = 1.3f},
    {.file = "hairMaskPhase3_button02.png", .x = 902, .y = 181, .inset = Inset::PlusI5Width, .scale = Scale::XY},
    {.file = "hairMaskPhase3_button03.png", .x = 985, .y = 181, .inset = Inset::PlusI5Width, .scale = Scale::XY},
}};
inline constexpr float kOffRight = 300;           // times ScaleX: built and sent this far right of home
inline constexpr float kHairSlideIn = 0.21f, kHairPanelSlideIn = 0.39f;
// The hair buttons breathe at absolute scales, not times the scale factors.
inline constexpr float kHairPulseLow = 1.25f, kHairPulseHigh = 1.3f;

// ---- the face buttons (jump in from the tub's edge)
inline constexpr std::array<Row, 3> kFaceButtons{{
    {.file = "faceMaskPhase3_button01.png", .x = 257, .y = 195, .scale = Scale::XY, .hidden = true},
    {.file = "faceMaskPhase3_button02.png", .x = 324, .y = 189, .scale = Scale::XY, .hidden = true},
    {.file = "faceMaskPhase3_button03.png", .x = 397, .y = 169, .scale = Scale::XY, .hidden = true},
}};
inline constexpr std::array<Point, 3> kFaceButtonHomes{{{227, 209}, {288, 202}, {350, 194}}};
inline constexpr float kFaceJumpStagger = 0.2f, kFaceJumpTime = 0.6f, kFaceJumpHeight = 40;
inline constexpr float kFacePulse = 0.95f;  // times (ScaleX, ScaleY), 1 s each way
inline constexpr float kFaceButtonsGoneX = -200;  // layer x
inline constexpr float kFaceButtonsGoneTime = 1.5f;

// ---- the clock
inline constexpr Row kClockFace{.file = "clock.png", .x = 824, .y = 518, .inset = Inset::PlusI5Width,
                                .scale = Scale::Mean, .hidden = true};
inline constexpr Row kClockShortHand{.file = "clockMinuteHand.png", .x = 823, .y = 520, .inset = Inset::PlusI5Width,
                                     .anchored = true, .ax = 0.545f, .ay = 0.108f, .scale = Scale::XY, .k = 1,
                                     .ky = 0.7f, .hidden = true};
inline constexpr Row kClockLongHand{.file = "clockMinuteHand.png", .x = 824, .y = 518, .inset = Inset::PlusI5Width,
                                    .anchored = true, .ax = 0.545f, .ay = 0.108f, .scale = Scale::XY, .hidden = true};
inline constexpr float kShortHandFrom = -65, kShortHandTo = 0;
inline constexpr float kLongHandTo = 1080;  // three full turns
inline constexpr float kClockRunTime = 3;
inline constexpr float kClockAfterDrop = 2.5f;
inline constexpr float kClockStopAfterRun = 3.5f;
inline constexpr const char* kClockLoop = "timer.mp3";

// ---- a brush stroke: the first point at once, then one point per step
struct Stroke {
    float dx, dy;  // point = (x * ScaleX - dx, dy + y * ScaleY)
    float step;
    std::span<const reef::Vec2> points;
};
inline constexpr std::array<reef::Vec2, 12> kHairStrokePoints{{{585, 521}, {650, 522}, {571, 489}, {650, 493},
                                                               {558, 468}, {660, 459}, {553, 440}, {662, 418},
                                                               {564, 391}, {647, 388}, {578, 374}, {591, 338}}};
inline constexpr std::array<reef::Vec2, 9> kFaceStrokePoints{{{495, 479}, {563, 478}, {540, 478}, {539, 435},
                                                              {490, 431}, {570, 429}, {509, 406}, {558, 406},
                                                              {537, 400}}};

// ---- the two columns
struct MaskKind {
    int stage;
    const char* brushFile;       // %d: the mask number
    Row brush;                   // built with mask 1's brush
    reef::Vec2 pickOffset;       // times (ScaleX, ScaleY), from the finger
    reef::Vec2 dragOffset;       // times (ScaleX, ScaleY), from the finger
    reef::Vec2 probeFromFinger;  // layer units: the 20 x 20 probe's corner
    Row target;                  // its box is the drop zone
    reef::Vec2 roundHint;        // layer point
    reef::Vec2 sparkleFromTarget;  // times (ScaleX, ScaleY)
    const char* maskFile;        // %d: the mask number
    Point maskAt;
    int maskZ;
    Stroke stroke;
    bool pickedButtonGrows[3];
};

inline constexpr float kProbeSize = 20;
inline constexpr float kButtonPickGrow = 1.05f;  // times (ScaleX, ScaleY), in 0.2 s
inline constexpr int kBrushZ = 101;
inline constexpr float kMaskRevealTime = 2.4f;
inline constexpr float kBrushHomeAfter = 2.5f;  // then shrinks in 0.4 s and flies home in 0.2 s
inline constexpr float kButtonsLeaveAfter = 3;
inline constexpr float kTowelHintAfterDrop = 6;

inline constexpr MaskKind kHairMask{
    2,
    "hair-mask-brush-%d.png",
    {.z = kBrushZ, .x = 275, .y = 428, .scale = Scale::Custom, .k = 0, .ky = 0},
    {-45, 9},
    {-45, 35},
    {-50, -10},
    {.file = "Icon.png", .x = 550, .y = 540, .hidden = true},
    {544, 525},
    {20, -40},
    "hairMaskPhase3_mask0%d.png",
    {546, 454},
    100,
    {75, 50, 0.2f, kHairStrokePoints},
    {false, true, true},  // hair button 1 stays as it is when picked
};

inline constexpr MaskKind kFaceMask{
    3,
    "face-mask-brush-%d.png",
    {.z = kBrushZ, .x = 500, .y = 481, .scale = Scale::Custom, .k = 0, .ky = 0},
    {55, 5},
    {55, 30},
    {50, -10},
    {.file = "faceMaskPhase3_mask01.png", .x = 540, .y = 474, .scale = Scale::XY, .hidden = true},
    {544, 490},
    {-10, 0},
    "faceMaskPhase3_mask0%d.png",
    {548, 484},
    1,
    {30, 44, 0.3f, kFaceStrokePoints},
    {true, true, true},
};

inline constexpr const char* kHairStageSounds[] = {"object entry.mp3", "2.sparcle for dangling light.mp3",
                                                   "panel entry.mp3"};
inline constexpr float kPanelToolSoundAfter = 0.39f;
inline constexpr const char* kHairMaskLoop = "common pick.mp3";
inline constexpr const char* kHairMaskLine = "hey i love that shampoo.mp3";
inline constexpr const char* kFaceMaskLoop = "mask common.mp3";

}  // namespace spa
