#pragma once
// Stage 4: the decoration panel. Line 1 hangs a top light, line 2 puts a
// decoration before the tub, line 3 serves a plate.
#include <array>

#include "game/activities/spa/spa_scene_table.h"

namespace spa {

inline constexpr Element kDecoPanel{"decorationPhase3_self.png", rightEdge(890, 255), 0, byDesign()};
inline constexpr const char* kDecoButtonFile = "decorationPhase3_Line%dbutton0%d.png";  // (line, position)
// Homes by line and position in the line.
inline constexpr std::array<std::array<Spot, 3>, 3> kDecoButtonHomes{{
    {rightEdge(786, 352), rightEdge(878, 360), rightEdge(976, 357)},  // top lights
    {rightEdge(793, 240), rightEdge(883, 243), rightEdge(975, 243)},  // tub decorations
    {rightEdge(795, 141), rightEdge(887, 141), rightEdge(984, 150)},  // plates
}};
inline constexpr float kDecoSlideIn = 2;
inline constexpr float kDecoPulse = 0.95f, kDecoPulseTime = 0.5f;  // times (ScaleX, ScaleY)
inline constexpr float kDecoPickGrow = 1.1f;                      // times (ScaleX, ScaleY), in 0.2 s

// A button's opacity marks its line's choice.
inline constexpr std::uint8_t kChoosable = 255;
inline constexpr std::uint8_t kChosen = 150;

inline constexpr Element kTopLight{"usedTopDecoLight2.png", design(512, 722), 0, plain(1), {-1, -1}, true};
inline constexpr const char* kTopLightFile = "usedTopDecoLight%d.png";
inline constexpr float kTopLight2Lift = 16;  // layer units: light 2 hangs higher
inline constexpr float kSparkleAboveLight = 50;  // times ScaleY
inline constexpr const char* kBottomDecoFile = "usedBottomDeco%d.png";

inline constexpr Element kPlate{"phase3_foodNw_M-side_01.png", design(362, 202), 0, byDesign(), {-1, -1}, true};
inline constexpr const char* kPlateFile = "phase3_foodNw_M-side_0%d.png";
inline constexpr float kPlatePulse = 0.98f;          // times (ScaleX, ScaleY), 1 s each way
inline constexpr reef::Vec2 kPlateLanding{412, 212};  // layer point
inline constexpr float kPlateJumpHeight = 20, kPlateJumpTime = 0.6f;
inline constexpr float kFoodHintAfterPlate = 1;

inline constexpr const char* kLightSparkleSound = "%d.sparcle for dangling light.mp3";
inline constexpr const char* kLightLine = "this decoration is beautiful.mp3";
inline constexpr const char* kTubDecoSound = "4.sparcle for tub design %d.mp3";
inline constexpr const char* kTubDecoLine = "what a fantastic decoration.mp3";
inline constexpr const char* kPlateSound = "4.sparcle for tub design 1.mp3";  // the same for every plate

}  // namespace spa
