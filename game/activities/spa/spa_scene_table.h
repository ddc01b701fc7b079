#pragma once
// The garden, the tub and the princess: every element the spa builds, in
// build order (at equal z, later rows draw on top), with the face rig's
// constants. Stage props live in the stage tables beside their behaviour.
#include <array>

#include "game/common/garden_layout.h"
#include "game/common/layout.h"

namespace spa {

// The rows are written in the layout language (game/common/layout.h); the
// spa hands each row its parent (the screen, the body or the head layer).
using namespace layout::words;
using Row = layout::Row<layout::NoHandle>;
using layout::Point;

// ---- scenery, in build order. The background, floor, water, house, tub
// and tub water are the garden's (game/common/garden_layout.h); the rows
// here are the spa's own.
using Garden = garden::Rows<layout::NoHandle>;
inline constexpr Row kRoundHint{.file = "Common_Indication_Round.png", .z = 99, .x = 100000, .y = 100000,
                                .pos = Pos::Raw};

// One row, three heights.
inline constexpr Row kCloud{.file = "cloud01.png", .x = -500, .scale = Scale::Mean};
inline constexpr std::array<float, 3> kCloudY{730, 750, 700};
inline constexpr float kCloudDrift = 1600;  // times ScaleX, in 16 s
inline constexpr float kCloudTime = 16;
inline constexpr float kCloudStagger = 3;  // cloud i waits 3 * i s

inline constexpr int kSettingPanelZ = 100000;
inline constexpr int kFoodPieceZ = 10000;

inline constexpr Row kLounger{.file = "L-chair.png", .x = 100, .y = 222, .inset = Inset::MinusI5Width,
                              .scale = Scale::XY, .k = 1.5f, .ky = 1.5f};
inline constexpr Row kBody{.file = "girl_body.png", .x = 558, .y = 303};
// Starts empty, like the tub's water.
inline constexpr Row kWaterFill{.kind = Kind::FillBar, .file = "water-fill.png", .x = 511, .y = 296};
inline constexpr Row kTubFront{.file = "bath_front.png", .x = 510, .y = 160, .scale = Scale::XY};

// ---- the princess's face: the garden's eyes, face, brows and lips (the
// brows in the screen layer, the rest in the head layer), the lips'
// sparkle, and her lids and hair, which stand at a lower z than the
// garden's.
inline constexpr const char* kEatSparkle = "EatingParticle.plist";
inline constexpr Row kLids{.file = "girl_eye_ani_1_03.png", .x = 542, .y = 492};
inline constexpr Row kHair{.file = "hair_of_girl_03.png", .z = 2, .x = 542, .y = 443};

inline constexpr const char* kLidFrame = "girl_eye_ani_%d_03.png";
inline constexpr float kBlinkDelay = 0.1f;
inline constexpr int kBlinkBase = 3;  // every 3 + (random mod 3) s, drawn once
inline constexpr float kEyeFollowFactor = 0.008f;
inline constexpr float kEyesHomeTime = 0.2f;

// ---- more scenery
inline constexpr Row kBottomDeco{.file = "usedBottomDeco1.png", .x = 472, .y = 112, .scale = Scale::XY,
                                 .hidden = true, .idle = {Loop::ScaleXY, 1.0, 0.99f, 1.0f}};
inline constexpr Row kTreeLeft{.file = "top_tree_left.png", .x = 74, .y = 618, .inset = Inset::MinusI5Width,
                               .scale = Scale::XY, .idle = {Loop::RotateTo, 5.5f, -5, 0}};
inline constexpr Row kTreeRight{.file = "top_tree_right.png", .x = 861, .y = 480, .inset = Inset::PlusI5Width,
                                .scale = Scale::XY, .idle = {Loop::RotateTo, 3.5f, 2, 0}};
inline constexpr Row kFrontProp{.file = "M_obj01.png", .x = 512, .y = 158, .scale = Scale::XY,
                                .idle = {Loop::ScaleUniformX, 3.5, 1.05f, 1.0f}};

// ---- the round hint's pulse (also restarted by ShowRoundHint)
inline constexpr float kRoundHintSmall = 0.7f, kRoundHintIn = 0.3f, kRoundHintOut = 0.2f;
inline constexpr reef::Vec2 kParked{100000, 100000};

// ---- idle voice
inline constexpr int kIdleAtBuild = 6;  // 6 + (random mod 3) s
inline constexpr int kIdleAfterTouch = 4;  // 4 + (random mod 3) s
inline constexpr float kIdleAfterShower = 5;
inline constexpr std::array<const char*, 3> kIdleLines{"come on join me.mp3", "hey i wanna relax.mp3",
                                                       "i'm having fun and waiting for you.mp3"};

// ---- sounds more than one stage plays
inline constexpr const char* kGlares = "GLARES.mp3";
inline constexpr const char* kPickClick = "Other button.mp3";
inline constexpr const char* kSparkleLight2 = "2.sparcle for dangling light.mp3";
inline constexpr const char* kPanelToolSound = "tool entry in panel _2.mp3";

// Each stage's opening points the hand at it this much later.
inline constexpr float kNextHintAfterView = 2;

// ---- completion
inline constexpr int kFinalTasks = 3;
inline constexpr float kCompletionDelay = 1;

}  // namespace spa
