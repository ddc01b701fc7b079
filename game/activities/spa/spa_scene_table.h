#pragma once
// The garden, the tub and the princess: every element the spa builds, in
// build order (at equal z, later rows draw on top), with the face rig's
// constants. Stage props live in the stage tables beside their behaviour.
#include <array>

#include "game/activities/spa/spa_place.h"

namespace spa {

struct Element {
    const char* file;
    Spot at;
    int z = 0;
    Scale scale = plain(1);
    reef::Vec2 anchor{-1, -1};  // (-1, -1): the sprite's own (the centre)
    bool hidden = false;
};

// ---- scenery, in build order
inline constexpr Element kBackground{"main_bg01.png", design(512, 384), 0, byDesign()};
inline constexpr Element kRoundHint{"Common_Indication_Round.png", layer(100000, 100000), 99};
inline constexpr Element kFloor{"phase3_bg_floar.png", layer(512, 308)};
// Hangs from y 751 by its top edge: the y is 751 minus half the image height.
inline constexpr Element kBackWater{"phase3_bg_water_1.png", layer(512, 751), 0, plain(1, 0.75f), {0.5f, 1.0f}};
inline constexpr const char* kBackWaterFrame = "phase3_bg_water_%d.png";  // 1..6
inline constexpr float kBackWaterDelay = 0.7f;

inline constexpr const char* kCloud = "cloud01.png";
inline constexpr std::array<float, 3> kCloudY{730, 750, 700};
inline constexpr float kCloudX = -500;
inline constexpr float kCloudDrift = 1600;  // times ScaleX, in 16 s
inline constexpr float kCloudTime = 16;
inline constexpr float kCloudStagger = 3;  // cloud i waits 3 * i s

inline constexpr int kSettingPanelZ = 100000;
inline constexpr int kFoodPieceZ = 10000;

inline constexpr Element kHouse{"phase3_home.png", layer(977, 540)};
inline constexpr Element kLounger{"L-chair.png", leftEdge(100, 222), 0, byDesign(1.5f)};
inline constexpr Element kTub{"bath.png", design(551, 245), 0, byDesign()};
inline constexpr const char* kTubWater = "tub_water_5.png";
inline constexpr Spot kTubWaterAt = design(511, 296);
inline constexpr Element kBody{"girl_body.png", design(558, 303)};
inline constexpr const char* kWaterFill = "water-fill.png";
inline constexpr Spot kWaterFillAt = design(511, 296);
inline constexpr Element kTubFront{"bath_front.png", design(510, 160), 0, byDesign()};

// ---- the princess's face (in the head layer unless noted)
inline constexpr Element kEyeWhiteL{"girl_eyeback_L_03.png", design(524, 490)};
inline constexpr Element kEyeWhiteR{"girl_eyeback_R_03.png", design(556, 490)};
inline constexpr Element kEyeballL{"girl_eyeball_L_03.png", design(526, 490)};
inline constexpr Element kEyeballR{"girl_eyeball_R_03.png", design(556, 490)};
inline constexpr Element kFace{"face_0f_girl_03.png", design(554, 496)};
inline constexpr Element kBrowL{"phase3_Eyebrow_L.png", layer(525, 503)};  // in the screen layer
inline constexpr Element kBrowR{"phase3_Eyebrow_R.png", layer(556, 506)};  // in the screen layer
inline constexpr Element kLips{"girl_lips_3_01.png", design(539, 461), 2};
inline constexpr const char* kEatSparkle = "EatingParticle.plist";
inline constexpr Element kLids{"girl_eye_ani_1_03.png", design(542, 492)};
inline constexpr Element kHair{"hair_of_girl_03.png", design(542, 443), 2};

inline constexpr const char* kLidFrame = "girl_eye_ani_%d_03.png";
inline constexpr float kBlinkDelay = 0.1f;
inline constexpr int kBlinkBase = 3;  // every 3 + (random mod 3) s, drawn once
inline constexpr float kEyeFollowFactor = 0.008f;
inline constexpr float kEyesHomeTime = 0.2f;

// ---- more scenery
inline constexpr Element kBottomDeco{"usedBottomDeco1.png", design(472, 112), 0, byDesign(), {-1, -1}, true};
inline constexpr float kBottomDecoPulse = 0.99f;  // times (ScaleX, ScaleY), 1 s each way
inline constexpr Element kTreeLeft{"top_tree_left.png", leftEdge(74, 618), 0, byDesign()};
inline constexpr float kTreeLeftSway = -5, kTreeLeftTime = 5.5f;
inline constexpr Element kTreeRight{"top_tree_right.png", rightEdge(861, 480), 0, byDesign()};
inline constexpr float kTreeRightSway = 2, kTreeRightTime = 3.5f;
inline constexpr Element kFrontProp{"M_obj01.png", design(512, 158), 0, byDesign()};
inline constexpr float kFrontPropPulse = 1.05f, kFrontPropTime = 3.5f;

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
