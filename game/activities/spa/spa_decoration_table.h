#pragma once
// Stage 4: the decoration panel. Line 1 hangs a top light, line 2 puts a
// decoration before the tub, line 3 serves a plate.
#include <array>

#include "game/activities/spa/princess_phase3.h"

#include "game/activities/spa/spa_scene_table.h"

namespace spa {

inline constexpr Row kDecoPanel{.file = "decorationPhase3_self.png", .x = 890, .y = 255, .inset = Inset::PlusI5Width,
                                .scale = Scale::XY};
inline constexpr const char* kDecoButtonFile = "decorationPhase3_Line%dbutton0%d.png";  // (line, position)
// Every button is this row at its home, by line and position in the line.
inline constexpr Row kDecoButton{.inset = Inset::PlusI5Width, .scale = Scale::XY};
inline constexpr std::array<std::array<reef::Vec2, kDecosPerLine>, kDecoLines> kDecoButtonHomes{{
    {{{786, 352}, {878, 360}, {976, 357}}},  // top lights
    {{{793, 240}, {883, 243}, {975, 243}}},  // tub decorations
    {{{795, 141}, {887, 141}, {984, 150}}},  // plates
}};
inline constexpr float kDecoSlideIn = 2;
inline constexpr float kDecoPulse = 0.95f, kDecoPulseTime = 0.5f;  // times (ScaleX, ScaleY)
inline constexpr float kDecoPickGrow = 1.1f;                      // times (ScaleX, ScaleY), in 0.2 s

// A button's opacity marks its line's choice.
inline constexpr std::uint8_t kChoosable = 255;
inline constexpr std::uint8_t kChosen = 150;

inline constexpr Row kTopLight{.file = "usedTopDecoLight2.png", .x = 512, .y = 722, .hidden = true};
inline constexpr const char* kTopLightFile = "usedTopDecoLight%d.png";
inline constexpr float kTopLight2Lift = 16;  // layer units: light 2 hangs higher
inline constexpr float kSparkleAboveLight = 50;  // times ScaleY
inline constexpr const char* kBottomDecoFile = "usedBottomDeco%d.png";

inline constexpr Row kPlate{.file = "phase3_foodNw_M-side_01.png", .x = 362, .y = 202, .scale = Scale::XY,
                            .hidden = true, .idle = {Loop::ScaleXY, 1.0, 0.98f, 1.0f}};
inline constexpr const char* kPlateFile = "phase3_foodNw_M-side_0%d.png";
inline constexpr reef::Vec2 kPlateLanding{412, 212};  // layer point
inline constexpr float kPlateJumpHeight = 20, kPlateJumpTime = 0.6f;
inline constexpr float kFoodHintAfterPlate = 1;

inline constexpr const char* kLightSparkleSound = "%d.sparcle for dangling light.mp3";
inline constexpr const char* kLightLine = "this decoration is beautiful.mp3";
inline constexpr const char* kTubDecoSound = "4.sparcle for tub design %d.mp3";
inline constexpr const char* kTubDecoLine = "what a fantastic decoration.mp3";
inline constexpr const char* kPlateSound = "4.sparcle for tub design 1.mp3";  // the same for every plate

}  // namespace spa
