#pragma once
// The pointing hand, by stage, and the towel-or-shower hint.
#include <array>

#include "game/activities/spa/spa_scene_table.h"

namespace spa {

inline constexpr Row kHandHint{.file = "Hand_Indication.png", .z = 1000, .scale = Scale::XY, .hidden = true};

enum class HandLoop : std::uint8_t {
    Tap,    // bounces on the spot: down 20, up 10, down 20 (times ScaleY), 0.7 s each
    Slide,  // to the target in 1 s, wait 0.25 s, back in 0.01 s, wait 0.25 s
    Pulse,  // scale to 0.9 and back, 0.5 s each
};

struct HandHint {
    const char* voice;  // the first time only
    float rotation;     // 180 points down
    Point start;
    HandLoop loop;
    Point target;
};

// Index: stageNo - 1.
inline constexpr std::array<HandHint, 5> kHandHints{{
    {"fill the tub with water.mp3", 180, {810, 330}, HandLoop::Tap, {}},                          // the tap
    {nullptr, 0, {915, 112, Pos::Design, Inset::PlusI5Width}, HandLoop::Slide, {581, 469}},  // hair panel to the hair
    {nullptr, 0, {314, 151}, HandLoop::Slide, {559, 375}},                                     // face buttons to the face
    {nullptr, 180, {880, 400, Pos::Design, Inset::PlusI5Width}, HandLoop::Pulse, {}},        // the decoration panel
    {nullptr, 0, {314, 151}, HandLoop::Slide, {569, 365}},                                     // plate to the mouth
}};

inline constexpr float kTapHintDown = 20, kTapHintUp = 10, kTapHintStep = 0.7f;
inline constexpr float kSlideTime = 1, kSlideWait = 0.25f, kSlideBack = 0.01f;
inline constexpr float kPulseSmall = 0.9f, kPulseTime = 0.5f;
inline constexpr float kFirstHintAfterBuild = 2.5f;

// towelHandIndi: from beside the towel once the foam is up, else from
// beside the shower, to the hair (stage 2) or the face (stage 3).
inline constexpr float kFoamUpFrom = 0.4f;  // bubble 1's x scale
inline constexpr Point kBesideTowel{.x = 114, .y = 328, .inset = Inset::MinusI5Width};
inline constexpr Point kBesideShower{.x = 74, .y = 328, .inset = Inset::MinusI5Width};
inline constexpr Point kToHair{.x = 573, .y = 473};
inline constexpr Point kToFace{.x = 573, .y = 423};

}  // namespace spa
