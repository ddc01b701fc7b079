#pragma once
// The pointing hand, by stage, and the towel-or-shower hint.
#include <array>

#include "game/activities/spa/spa_scene_table.h"

namespace spa {

inline constexpr Element kHandHint{"Hand_Indication.png", design(0, 0), 1000, byDesign(), {-1, -1}, true};

enum class HandLoop : std::uint8_t {
    Tap,    // bounces on the spot: down 20, up 10, down 20 (times ScaleY), 0.7 s each
    Slide,  // to the target in 1 s, wait 0.25 s, back in 0.01 s, wait 0.25 s
    Pulse,  // scale to 0.9 and back, 0.5 s each
};

struct HandHint {
    const char* voice;  // the first time only
    float rotation;     // 180 points down
    Spot start;
    HandLoop loop;
    Spot target;
};

// Index: stageNo - 1.
inline constexpr std::array<HandHint, 5> kHandHints{{
    {"fill the tub with water.mp3", 180, design(810, 330), HandLoop::Tap, {}},   // the tap
    {nullptr, 0, rightEdge(915, 112), HandLoop::Slide, design(581, 469)},        // hair panel to the hair
    {nullptr, 0, design(314, 151), HandLoop::Slide, design(559, 375)},           // face buttons to the face
    {nullptr, 180, rightEdge(880, 400), HandLoop::Pulse, {}},                    // the decoration panel
    {nullptr, 0, design(314, 151), HandLoop::Slide, design(569, 365)},           // plate to the mouth
}};

inline constexpr float kTapHintDown = 20, kTapHintUp = 10, kTapHintStep = 0.7f;
inline constexpr float kSlideTime = 1, kSlideWait = 0.25f, kSlideBack = 0.01f;
inline constexpr float kPulseSmall = 0.9f, kPulseTime = 0.5f;
inline constexpr float kFirstHintAfterBuild = 2.5f;

// towelHandIndi: from beside the towel once the foam is up, else from
// beside the shower, to the hair (stage 2) or the face (stage 3).
inline constexpr float kFoamUpFrom = 0.4f;  // bubble 1's x scale
inline constexpr Spot kBesideTowel = leftEdge(114, 328);
inline constexpr Spot kBesideShower = leftEdge(74, 328);
inline constexpr Spot kToHair = design(573, 473);
inline constexpr Spot kToFace = design(573, 423);

}  // namespace spa
