#pragma once
// The bathroom as data: every piece of the scene in the order it is built,
// where it stands, how it hangs and how it starts; the princess's face rig;
// the touch gate; the completion. bath_view.cpp reads these rows.
#include <array>
#include <cstdint>

#include "engine/core/math.h"

namespace bath {

// Which node a sprite hangs on.
enum class Parent { Screen, Body, Face, ShampooInHand };

// How a row's (x, y) is read.
enum class Pos {
    Design,          // (x * ScaleX, y * ScaleY)
    Raw,             // as written, in the parent's own points
    DesignInset,     // design, then I5_Width added to x
    DesignInsetOff,  // design, then I5_Width and 500 added to x (parked right of the panel)
};

// The sprite's own scale.
enum class Scale {
    Fixed,  // the row's factor, both axes
    XY,     // (ScaleX, ScaleY)
    Mean,   // ScaleMean * the row's factor
};

struct SpriteRow {
    const char* image;
    Parent parent;
    int z;
    float x, y;
    Pos pos;
    Scale scale;
    float factor;
    std::uint8_t opacity;
    float anchorX, anchorY;  // negative: the sprite's default centre
};

constexpr float kCentre = -1.0f;

constexpr SpriteRow row(const char* image, Parent parent, int z, float x, float y, Pos pos, Scale scale,
                        float factor = 1, std::uint8_t opacity = 255, float ax = kCentre, float ay = kCentre) {
    return {image, parent, z, x, y, pos, scale, factor, opacity, ax, ay};
}

using P = Parent;

// ---- the scene, in the order it is built
constexpr SpriteRow kToolHand = row("Hand_Tab.png", P::Screen, 1000, 100000, 100000, Pos::Raw, Scale::Fixed, 0.5f);
constexpr SpriteRow kBackground = row("bath_bg-ipad.png", P::Screen, 0, 512, 384, Pos::Design, Scale::XY);
constexpr int kPanelZ = 100000;

// y is 377 less half the image's height (read at build): the body stands on
// its feet, centred at 377.
constexpr SpriteRow kBody = row("bath_body01.png", P::Screen, 5, 465, 377, Pos::Design, Scale::XY, 1, 255, 0.5f, 0);
constexpr SpriteRow kFace = row("P1_char2_face.png", P::Body, 0, 113, 514, Pos::Raw, Scale::Fixed);
constexpr SpriteRow kEar = row("p1_char1_ear.png", P::Face, 1, 57, 38, Pos::Raw, Scale::Fixed);
constexpr SpriteRow kBrowL = row("p1_char1_Eyebrow_L.png", P::Face, 1, 9, 48, Pos::Raw, Scale::Fixed);
constexpr SpriteRow kBrowR = row("p1_char1_Eyebrow_R.png", P::Face, 1, 32, 50, Pos::Raw, Scale::Fixed);
constexpr SpriteRow kHair = row("P1_char2_hair.png", P::Face, 11, 22, 0, Pos::Raw, Scale::Fixed);
constexpr float kHairScaleX = 0.96f;  // set after the uniform 1
constexpr SpriteRow kEyeBackL = row("P1_char1_eyeback_L.png", P::Face, -2, 8, 40, Pos::Raw, Scale::Fixed, 1.1f);
constexpr SpriteRow kEyeballL = row("P1_char1_eyeball_L.png", P::Face, -1, 9.5f, 41, Pos::Raw, Scale::Fixed);
constexpr SpriteRow kEyeBackR = row("P1_char1_eyeback_R.png", P::Face, -2, 32, 40, Pos::Raw, Scale::Fixed, 1.1f);
constexpr SpriteRow kEyeballR = row("P1_char1_eyeball_R.png", P::Face, -1, 34, 41, Pos::Raw, Scale::Fixed);
constexpr SpriteRow kLids = row("P1_char2_eye_ani_1.png", P::Face, 10, 22, 41, Pos::Raw, Scale::Fixed);
constexpr SpriteRow kLips = row("P1_char1_lips_1.png", P::Face, 1, 19, 16, Pos::Raw, Scale::Fixed);

constexpr SpriteRow kToolPanel = row("bathTool_panel.png", P::Screen, 0, 890, 400, Pos::DesignInset, Scale::XY);

// The twelve panel icons wait right of the screen until the tub is full.
constexpr std::array<SpriteRow, 3> kShampooIcons{{
    row("bath_hair-sampoo_01.png", P::Screen, 0, 815, 584, Pos::DesignInsetOff, Scale::Mean),
    row("bath_hair-sampoo_02.png", P::Screen, 0, 895, 584, Pos::DesignInsetOff, Scale::Mean),
    row("bath_hair-sampoo_03.png", P::Screen, 0, 975, 584, Pos::DesignInsetOff, Scale::Mean),
}};
constexpr std::array<SpriteRow, 3> kFlowerIcons{{
    row("bath-Panel_flower01.png", P::Screen, 0, 813, 440, Pos::DesignInsetOff, Scale::Mean),
    row("bath-Panel_flower02.png", P::Screen, 0, 897, 440, Pos::DesignInsetOff, Scale::Mean),
    row("bath-Panel_flower03.png", P::Screen, 0, 981, 440, Pos::DesignInsetOff, Scale::Mean),
}};
constexpr std::array<SpriteRow, 3> kSoapIcons{{
    row("bath-Panel_soap01.png", P::Screen, 0, 818, 325, Pos::DesignInsetOff, Scale::Mean),
    row("bath-Panel_soap02.png", P::Screen, 0, 898, 325, Pos::DesignInsetOff, Scale::Mean),
    row("bath-Panel_soap03.png", P::Screen, 0, 978, 325, Pos::DesignInsetOff, Scale::Mean),
}};
// Pink, yellow, blue: the order they are tested in.
constexpr std::array<SpriteRow, 3> kBubbleIcons{{
    row("bath-Panel_Bubble_pink.png", P::Screen, 0, 830, 225, Pos::DesignInsetOff, Scale::Mean),
    row("bath-Panel_Bubble_yellow.png", P::Screen, 0, 910, 225, Pos::DesignInsetOff, Scale::Mean),
    row("bath-Panel_Bubble_blue.png", P::Screen, 0, 990, 225, Pos::DesignInsetOff, Scale::Mean),
}};

// Dimmed while the towel is not ready.
constexpr std::uint8_t kTowelDimmed = 155;
constexpr SpriteRow kTowelIcon =
    row("bath-Panel_towel.png", P::Screen, 0, 90, 342, Pos::Design, Scale::Mean, 1, kTowelDimmed);

constexpr SpriteRow kCircle =
    row("Common_Indication_Round.png", P::Screen, 10000, 10000, 10000, Pos::Design, Scale::Fixed);
constexpr float kCircleSmall = 0.7f, kCircleShrinkSecs = 0.3f, kCircleBig = 1.0f, kCircleGrowSecs = 0.2f;

constexpr SpriteRow kHintHand =
    row("Hand_Tab.png", P::Screen, 10000, 100000, 100000, Pos::Design, Scale::Fixed, 0.5f, 0);

constexpr SpriteRow kTubBack = row("bathtub-water-back-body.png", P::Screen, 4, 590, 178, Pos::Design, Scale::Fixed, 0);
constexpr SpriteRow kTubFront =
    row("bathtub-water-front-body.png", P::Screen, 6, 590, 178, Pos::Design, Scale::Fixed, 0);
constexpr SpriteRow kOverflowBack =
    row("bathWater_back_2.png", P::Screen, 4, 429, 125, Pos::Design, Scale::Mean, 0.9f, 0);
constexpr SpriteRow kOverflowSide = row("water_side_ani_1.png", P::Screen, 4, 429, 125, Pos::Design, Scale::Mean, 1, 0);
// Hangs down from the spout.
constexpr SpriteRow kTapStream =
    row("tap-water-down.png", P::Screen, 6, 588, 430, Pos::Design, Scale::Fixed, 0, 0, 0.5f, 1);

constexpr SpriteRow kFloatingFlowers = row("bath_flower01.png", P::Screen, 10, 435, 180, Pos::Design, Scale::Mean, 1, 0);
constexpr reef::Vec2 kFlowerDrift{6, 0};  // design
constexpr float kFlowerDriftSecs = 2;

// Built blue, pink, yellow; all hidden until a colour is chosen.
enum class Bubble { Blue, Pink, Yellow };
constexpr std::array<const char*, 3> kBubbleParticles{"Blue_Bubble.plist", "pink_bubble.plist", "yellow_bubble.plist"};
constexpr reef::Vec2 kBubbleParticlesAt{440, 180};  // design
constexpr int kBubbleParticlesZ = 10;

constexpr SpriteRow kBathFoam = row("bath_bubble_blue.png", P::Screen, 9, 440, 182, Pos::Design, Scale::Fixed, 0.9f, 0);
constexpr reef::Vec2 kFoamDrift{3, 0};  // design
constexpr float kFoamDriftSecs = 2;

constexpr SpriteRow kSoapInHand = row("bath_use_soap01.png", P::Screen, 1000, 10000, 10000, Pos::Design, Scale::Mean, 1, 0);
constexpr const char* kBodyFoamPattern = "bath_body-bubble0%d.png";  // 1..4
constexpr int kBodyFoams = 4;
constexpr SpriteRow kBodyFoam = row(nullptr, P::Screen, 14, 457, 411, Pos::Design, Scale::Mean, 1, 0);

constexpr SpriteRow kShampooInHand =
    row("bath_use_sampoo_01.png", P::Screen, 1000, 100000, 100000, Pos::Design, Scale::Mean, 1, 0);
constexpr SpriteRow kShampooCap =
    row("bath_use_sampoo-cap.png", P::Screen, 2, 10000, 10000, Pos::Design, Scale::Mean, 0.5f, 0);
// A child of the shampoo in hand: the stream pours from its neck.
constexpr SpriteRow kShampooStream =
    row("bath_sampoo-ani01.png", P::ShampooInHand, 2, 45, 150, Pos::Raw, Scale::Fixed, 1.3f, 0, 0, 1);
constexpr float kShampooStreamRotation = -100;
constexpr SpriteRow kShampooBlob =
    row("bathy_bubble-update.png", P::Screen, 15, 445, 683, Pos::Design, Scale::Mean, 0.4f, 0);

// ---- the progress bar beside the princess, filling from the bottom
constexpr SpriteRow kProgressBack = row("progressbar-back.png", P::Screen, 15, 300, 450, Pos::Design, Scale::XY, 1, 0);
constexpr SpriteRow kProgressBar = row("progressbar-front.png", P::Screen, 1000, 300, 450, Pos::Design, Scale::XY, 1, 0);
constexpr reef::Vec2 kProgressRate{0, 1};
constexpr reef::Vec2 kProgressMidpoint{1, 0};
// showProgress: a step below this, a reset at or above it.
constexpr float kProgressFullMark = 99;
constexpr float kProgressStep = 20;

constexpr SpriteRow kTowelInHand = row("Bath_use_towel.png", P::Screen, 1000, 210, 220, Pos::Design, Scale::Mean, 1, 0);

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
