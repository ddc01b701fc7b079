#pragma once
// Where the splash puts its puzzle and its letters, and when they move.
// Positions are raw design points (the splash layer is not squeezed).
#include <array>

#include "game/common/layout.h"

namespace splash {

struct Point {
    float x, y;
};

// Piece slot i lands here; the image in slot i is number 13 - i.
inline constexpr std::array<Point, 13> kPieceTargets{{
    {455, 380}, {550, 380}, {567, 430}, {439, 430}, {519, 413}, {487, 413}, {551, 461},
    {455, 461}, {550, 476}, {456, 476}, {441, 551}, {565, 551}, {502, 607},
}};
inline constexpr const char* kPieceImage = "loading_puzzle_piece_%d.png";
// Pieces start this far above their slot.
inline constexpr float kPieceDrop = 600;

// Letter slot j stands on this base; its image is number j + 1.
inline constexpr std::array<Point, 11> kLetterBases{{
    {292, 253}, {357, 243}, {418, 240}, {480, 240}, {516, 254}, {561, 238},
    {618, 241}, {650, 250}, {672, 251}, {694, 251}, {725, 240},
}};
inline constexpr const char* kLetterImage = "loading_text_%d.png";
// A letter waits this far (plus half its height) below its base, flat.
inline constexpr float kLetterSink = 20;

// The still rows, in building order; the shadows fade in.
using namespace layout::words;
using Row = layout::Row<layout::NoHandle>;
inline constexpr Row kBackground{.file = "loading_bg.png", .pos = Pos::WindowCentre};
inline constexpr Row kSparkle{.kind = Kind::Particles, .file = "loading_particle.plist", .x = 512, .y = 384,
                              .pos = Pos::Raw};
inline constexpr Row kPuzzleShadow{.file = "loading_puzzle_shadow.png", .x = 506, .y = 348, .pos = Pos::Raw,
                                   .opacity = 0};
inline constexpr Row kTextShadow{.file = "loading_shadow_text.png", .x = 520, .y = 227, .pos = Pos::Raw,
                                 .opacity = 0};

// Timings, seconds.
inline constexpr double kShadowFadeIn = 0.5;
inline constexpr double kPieceStagger = 0.2;   // slot i waits 0.2 i
inline constexpr double kPieceFall = 1.0;
inline constexpr double kPieceRest = 0.5;      // then the pulse stops
inline constexpr double kPieceSettle = 1.0;    // back to scale 1
inline constexpr double kPiecePulseStep = 1.0;  // y to 1.1 and back
inline constexpr double kLetterStagger = 0.15;  // letter j rises at 0.15 j
inline constexpr double kLetterRise = 0.3;
inline constexpr float kLetterRiseHeight = 30;
inline constexpr double kLetterHopBase = 0.2;   // then 0.45 per letter after it
inline constexpr double kLetterHopGap = 0.45;
inline constexpr double kLetterHop = 0.2;
inline constexpr float kLetterHopHeight = 20;
inline constexpr double kLetterFlipGap = 0.45;  // letter j waits 0.45 j before its flip
inline constexpr double kLetterFlipStep = 0.2;
inline constexpr double kSceneChange = 8.0;

}  // namespace splash
