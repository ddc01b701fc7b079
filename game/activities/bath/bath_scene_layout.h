#pragma once
// The bathroom as data: every piece of the scene in the order it is built,
// where it stands, how it hangs and how it starts; the princess's face rig;
// the touch gate; the completion. bath_view.cpp reads these rows.
#include <array>
#include <cstdint>

#include "engine/core/math.h"
#include "game/common/layout.h"

namespace bath {

// Which node a sprite hangs on.
enum class Parent { Screen, Body, Face, ShampooInHand };

// The rows are written in the layout language (game/common/layout.h).
using namespace layout::words;
using Row = layout::Row<layout::NoHandle, Parent>;

using P = Parent;

// ---- the scene, in the order it is built
constexpr Row kToolHand = {.file = "Hand_Tab.png", .z = 1000, .x = 100000, .y = 100000, .pos = Pos::Raw,
    .scale = Scale::Custom, .k = 0.5f, .ky = 0.5f};
constexpr Row kBackground = {.file = "bath_bg-ipad.png", .x = 512, .y = 384, .scale = Scale::XY};
constexpr int kPanelZ = 100000;

// y is 377 less half the image's height (read at build): the body stands on
// its feet, centred at 377.
constexpr Row kBody = {.file = "bath_body01.png", .z = 5, .x = 465, .y = 377, .anchored = true, .ax = 0.5f,
    .ay = 0.0f, .scale = Scale::XY};
constexpr Row kFace = {.file = "P1_char2_face.png", .parent = P::Body, .x = 113, .y = 514, .pos = Pos::Raw};
constexpr Row kEar = {.file = "p1_char1_ear.png", .parent = P::Face, .z = 1, .x = 57, .y = 38, .pos = Pos::Raw};
constexpr Row kBrowL = {.file = "p1_char1_Eyebrow_L.png", .parent = P::Face, .z = 1, .x = 9, .y = 48,
    .pos = Pos::Raw};
constexpr Row kBrowR = {.file = "p1_char1_Eyebrow_R.png", .parent = P::Face, .z = 1, .x = 32, .y = 50,
    .pos = Pos::Raw};
constexpr Row kHair = {.file = "P1_char2_hair.png", .parent = P::Face, .z = 11, .x = 22, .y = 0, .pos = Pos::Raw};
constexpr float kHairScaleX = 0.96f;  // set after the uniform 1
constexpr Row kEyeBackL = {.file = "P1_char1_eyeback_L.png", .parent = P::Face, .z = -2, .x = 8, .y = 40,
    .pos = Pos::Raw, .scale = Scale::Custom, .k = 1.1f, .ky = 1.1f};
constexpr Row kEyeballL = {.file = "P1_char1_eyeball_L.png", .parent = P::Face, .z = -1, .x = 9.5f, .y = 41,
    .pos = Pos::Raw};
constexpr Row kEyeBackR = {.file = "P1_char1_eyeback_R.png", .parent = P::Face, .z = -2, .x = 32, .y = 40,
    .pos = Pos::Raw, .scale = Scale::Custom, .k = 1.1f, .ky = 1.1f};
constexpr Row kEyeballR = {.file = "P1_char1_eyeball_R.png", .parent = P::Face, .z = -1, .x = 34, .y = 41,
    .pos = Pos::Raw};
constexpr Row kLids = {.file = "P1_char2_eye_ani_1.png", .parent = P::Face, .z = 10, .x = 22, .y = 41,
    .pos = Pos::Raw};
constexpr Row kLips = {.file = "P1_char1_lips_1.png", .parent = P::Face, .z = 1, .x = 19, .y = 16, .pos = Pos::Raw};

constexpr Row kToolPanel = {.file = "bathTool_panel.png", .x = 890, .y = 400, .inset = Inset::PlusI5Width,
    .scale = Scale::XY};

// The twelve panel icons wait right of the screen until the tub is full.
constexpr std::array<Row, 3> kShampooIcons{{
    {.file = "bath_hair-sampoo_01.png", .x = 815, .y = 584, .inset = Inset::PlusI5WidthOffPanel,
     .scale = Scale::Mean},
    {.file = "bath_hair-sampoo_02.png", .x = 895, .y = 584, .inset = Inset::PlusI5WidthOffPanel,
     .scale = Scale::Mean},
    {.file = "bath_hair-sampoo_03.png", .x = 975, .y = 584, .inset = Inset::PlusI5WidthOffPanel,
     .scale = Scale::Mean},
}};
constexpr std::array<Row, 3> kFlowerIcons{{
    {.file = "bath-Panel_flower01.png", .x = 813, .y = 440, .inset = Inset::PlusI5WidthOffPanel,
     .scale = Scale::Mean},
    {.file = "bath-Panel_flower02.png", .x = 897, .y = 440, .inset = Inset::PlusI5WidthOffPanel,
     .scale = Scale::Mean},
    {.file = "bath-Panel_flower03.png", .x = 981, .y = 440, .inset = Inset::PlusI5WidthOffPanel,
     .scale = Scale::Mean},
}};
constexpr std::array<Row, 3> kSoapIcons{{
    {.file = "bath-Panel_soap01.png", .x = 818, .y = 325, .inset = Inset::PlusI5WidthOffPanel, .scale = Scale::Mean},
    {.file = "bath-Panel_soap02.png", .x = 898, .y = 325, .inset = Inset::PlusI5WidthOffPanel, .scale = Scale::Mean},
    {.file = "bath-Panel_soap03.png", .x = 978, .y = 325, .inset = Inset::PlusI5WidthOffPanel, .scale = Scale::Mean},
}};
// Pink, yellow, blue: the order they are tested in.
constexpr std::array<Row, 3> kBubbleIcons{{
    {.file = "bath-Panel_Bubble_pink.png", .x = 830, .y = 225, .inset = Inset::PlusI5WidthOffPanel,
     .scale = Scale::Mean},
    {.file = "bath-Panel_Bubble_yellow.png", .x = 910, .y = 225, .inset = Inset::PlusI5WidthOffPanel,
     .scale = Scale::Mean},
    {.file = "bath-Panel_Bubble_blue.png", .x = 990, .y = 225, .inset = Inset::PlusI5WidthOffPanel,
     .scale = Scale::Mean},
}};

// Dimmed while the towel is not ready.
constexpr std::uint8_t kTowelDimmed = 155;
constexpr Row kTowelIcon =
    {.file = "bath-Panel_towel.png", .x = 90, .y = 342, .scale = Scale::Mean, .opacity = kTowelDimmed};

constexpr Row kCircle =
    {.file = "Common_Indication_Round.png", .z = 10000, .x = 10000, .y = 10000};
constexpr float kCircleSmall = 0.7f, kCircleShrinkSecs = 0.3f, kCircleBig = 1.0f, kCircleGrowSecs = 0.2f;

constexpr Row kHintHand =
    {.file = "Hand_Tab.png", .z = 10000, .x = 100000, .y = 100000, .scale = Scale::Custom, .k = 0.5f, .ky = 0.5f,
     .opacity = 0};

constexpr Row kTubBack = {.file = "bathtub-water-back-body.png", .z = 4, .x = 590, .y = 178, .scale = Scale::Custom,
    .k = 0, .ky = 0};
constexpr Row kTubFront =
    {.file = "bathtub-water-front-body.png", .z = 6, .x = 590, .y = 178, .scale = Scale::Custom, .k = 0, .ky = 0};
constexpr Row kOverflowBack =
    {.file = "bathWater_back_2.png", .z = 4, .x = 429, .y = 125, .scale = Scale::Mean, .k = 0.9f, .opacity = 0};
constexpr Row kOverflowSide = {.file = "water_side_ani_1.png", .z = 4, .x = 429, .y = 125, .scale = Scale::Mean,
    .opacity = 0};
// Hangs down from the spout.
constexpr Row kTapStream =
    {.file = "tap-water-down.png", .z = 6, .x = 588, .y = 430, .anchored = true, .ax = 0.5f, .ay = 1.0f,
     .scale = Scale::Custom, .k = 0, .ky = 0, .opacity = 0};

constexpr Row kFloatingFlowers = {.file = "bath_flower01.png", .z = 10, .x = 435, .y = 180, .scale = Scale::Mean,
    .opacity = 0};
constexpr reef::Vec2 kFlowerDrift{6, 0};  // design
constexpr float kFlowerDriftSecs = 2;

// Built blue, pink, yellow; all hidden until a colour is chosen.
enum class Bubble { Blue, Pink, Yellow };
constexpr std::array<const char*, 3> kBubbleParticles{"Blue_Bubble.plist", "pink_bubble.plist", "yellow_bubble.plist"};
constexpr reef::Vec2 kBubbleParticlesAt{440, 180};  // design
constexpr int kBubbleParticlesZ = 10;

constexpr Row kBathFoam = {.file = "bath_bubble_blue.png", .z = 9, .x = 440, .y = 182, .scale = Scale::Custom,
    .k = 0.9f, .ky = 0.9f, .opacity = 0};
constexpr reef::Vec2 kFoamDrift{3, 0};  // design
constexpr float kFoamDriftSecs = 2;

constexpr Row kSoapInHand = {.file = "bath_use_soap01.png", .z = 1000, .x = 10000, .y = 10000, .scale = Scale::Mean,
    .opacity = 0};
constexpr const char* kBodyFoamPattern = "bath_body-bubble0%d.png";  // 1..4
constexpr int kBodyFoams = 4;
constexpr Row kBodyFoam = {.z = 14, .x = 457, .y = 411, .scale = Scale::Mean, .opacity = 0};

constexpr Row kShampooInHand =
    {.file = "bath_use_sampoo_01.png", .z = 1000, .x = 100000, .y = 100000, .scale = Scale::Mean, .opacity = 0};
constexpr Row kShampooCap =
    {.file = "bath_use_sampoo-cap.png", .z = 2, .x = 10000, .y = 10000, .scale = Scale::Mean, .k = 0.5f,
     .opacity = 0};
// A child of the shampoo in hand: the stream pours from its neck.
constexpr Row kShampooStream =
    {.file = "bath_sampoo-ani01.png", .parent = P::ShampooInHand, .z = 2, .x = 45, .y = 150, .pos = Pos::Raw,
     .anchored = true, .ax = 0.0f, .ay = 1.0f, .scale = Scale::Custom, .k = 1.3f, .ky = 1.3f, .opacity = 0};
constexpr float kShampooStreamRotation = -100;
constexpr Row kShampooBlob =
    {.file = "bathy_bubble-update.png", .z = 15, .x = 445, .y = 683, .scale = Scale::Mean, .k = 0.4f, .opacity = 0};

// ---- the progress bar beside the princess, filling from the bottom
constexpr Row kProgressBack = {.file = "progressbar-back.png", .z = 15, .x = 300, .y = 450, .scale = Scale::XY,
    .opacity = 0};
constexpr Row kProgressBar = {.kind = Kind::Bar, .file = "progressbar-front.png", .z = 1000, .x = 300, .y = 450,
    .scale = Scale::XY, .opacity = 0};
constexpr reef::Vec2 kProgressRate{0, 1};
constexpr reef::Vec2 kProgressMidpoint{1, 0};
// showProgress: a step below this, a reset at or above it.
constexpr float kProgressFullMark = 99;
constexpr float kProgressStep = 20;

constexpr Row kTowelInHand = {.file = "Bath_use_towel.png", .z = 1000, .x = 210, .y = 220, .scale = Scale::Mean,
    .opacity = 0};

// ---- the princess's face rig
constexpr const char* kLidFrames = "P1_char2_eye_ani_%d.png";
constexpr float kBlinkFrameSecs = 0.08f;
constexpr float kBlinkEvery = 4.0f;
constexpr const char* kLidsClosed = "P1_char2_eye_ani_4.png";
constexpr float kEyeFollowFactor = 0.003f;
constexpr float kBreathStartAfter = 1.0f;
constexpr float kExpressionFrameSecs = 0.1f;

struct Expression {
    const char* lips;
    float backToSmileAfter;  // 0: stays
};
constexpr Expression kSmile{"P1_char1_lips_1.png", 0};
constexpr Expression kSad{"P1_char1_lips_5.png", 1.5f};
constexpr Expression kIrritated{"P1_char1_lips_4.png", 1.0f};
constexpr Expression kSoul{"P1_char1_lips_3.png", 3.5f};

// ---- the touch gate
enum Gate : int { kGateClosed = 0, kGateReady = 1, kGatePicked = 2, kGateLetGo = 3 };
constexpr float kGateAfterTap = 0.25f;
constexpr float kGateAfterPick = 0.55f;

// ---- six activities, each counted once; the reward follows the sixth
constexpr int kActivities = 6;
constexpr float kRewardDelay = 1.0f;

constexpr float kFirstPromptAfter = 1.0f;

// A burst beside the princess: the body's position plus this (raw).
constexpr reef::Vec2 kBodyBurstOffset{0, 100};

}  // namespace bath
