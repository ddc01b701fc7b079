#pragma once
// The water as data: the tap and its tub, the overflow, the shower head,
// its particle and the 37 drops it leaves on the princess. bath_water.cpp
// reads these.
#include <array>

#include "engine/core/math.h"

namespace bath {

// ---- the tap (raw) and what it fills
constexpr reef::Rect kTapRect{610, 345, 80, 80};
constexpr const char* kTapSound = "water tap on off.mp3";
constexpr const char* kFillLoop = "water fill in bathtub.mp3";
constexpr float kStreamFadeSecs = 0.01f, kStreamGrowSecs = 0.5f;
constexpr float kWaterDelay = 0.5f, kWaterFadeSecs = 0.01f, kWaterFillSecs = 3.0f;
constexpr float kWaterFull = 1.03f;            // x ScaleX, ScaleY
constexpr reef::Vec2 kWaterBackFull{430, 181};  // design
constexpr reef::Vec2 kWaterFrontFull{446, 167};  // design
constexpr float kSplashAfter = 0.6f;
constexpr const char* kSplashParticle = "water_drops.plist";
constexpr reef::Vec2 kSplashAt{583, 160};  // design
constexpr int kSplashZ = 10;
constexpr float kTubFullAfter = 3.55f;
constexpr float kGateWhileFilling = 3.75f;
constexpr float kOverflowAgainAfter = 0.5f;
constexpr float kGateWhileRefilling = 1.0f;
constexpr float kTapPromptAfter = 3.75f;
constexpr float kGateAfterTapOff = 0.55f;
// Closing the tap: the calm water rises this far (raw) and ripples.
constexpr float kCalmRise = 15;
constexpr std::array<const char*, 4> kCalmFrames{"bathTub_water_front1.png", "bathTub_water_front2.png",
                                                 "bathTub_water_front3.png", "bathTub_water_front4.png"};
constexpr float kCalmFrameSecs = 0.6f;

// ---- the first filling: voice, the icons' entry
constexpr const char* kBathVoice = "i wish to have a bath today.mp3";
constexpr const char* kIconEntrySound = "tool entry in panel _2.mp3";
constexpr float kIconEntrySoundAfter = 0.9f;

// ---- overflow
constexpr float kOverflowFadeSecs = 0.01f, kOverflowGrowSecs = 0.5f;
constexpr float kOverflowSideDelay = 0.5f;
constexpr float kOverflowRest = 0.9f;  // x ScaleMean when hidden
constexpr std::array<const char*, 5> kOverflowFrames{"water_side_ani_1.png", "water_side_ani_2.png",
                                                     "water_side_ani_3.png", "water_side_ani_4.png",
                                                     "water_side_ani_5.png"};
constexpr float kOverflowFrameSecs = 0.25f;

// ---- the shower head (design) and its particle
constexpr reef::Rect kShowerRect{406, 708, 120, 70};
constexpr const char* kShowerParticle = "Shower2.plist";
constexpr reef::Vec2 kShowerAt{462, 721};  // design
constexpr int kShowerZ = 10;
constexpr const char* kShowerLoop = "shower.mp3";
constexpr float kSoulAfter = 0.01f;
constexpr float kSmileAfterRinse = 0.01f;
constexpr float kTowelPromptAfter = 5.0f;
constexpr float kRinseSecs = 3.0f;
constexpr float kRinseDone = 3.5f;
constexpr float kBodyDropsAfter = 1.0f;
constexpr float kFreeShowerRinseSecs = 2.0f;

// ---- the 37 drops (raw, drop 0 first)
constexpr const char* kDropImage = "phase1_water_drops.png";
constexpr int kDropZ = 15;
constexpr float kDropScale = 0.2f;
constexpr std::uint8_t kDropOpacity = 200;
// Each drop draws its own cycle once: t = (350..500) / 100, whole seconds,
// and a faded opacity in 50..100.
constexpr int kDripLo = 350, kDripHi = 500, kDripDivisor = 100;
constexpr int kDripFadeLo = 50, kDripFadeHi = 100;
constexpr float kDripFall = 5;  // raw, down and back up each cycle
constexpr std::array<reef::Vec2, 37> kDrops{{
    {424, 231}, {422, 272}, {425, 316}, {430, 358}, {413, 376}, {431, 414}, {422, 445}, {455, 455},
    {478, 429}, {493, 409}, {479, 395}, {497, 370}, {495, 352}, {510, 330}, {515, 298}, {521, 272},
    {539, 239}, {434, 484}, {473, 480}, {454, 524}, {480, 562}, {457, 567}, {432, 581}, {504, 580},
    {412, 575}, {517, 543}, {527, 504}, {537, 466}, {387, 450}, {393, 489}, {404, 531}, {485, 631},
    {481, 672}, {460, 687}, {451, 674}, {423, 644}, {430, 601},
}};

}  // namespace bath
