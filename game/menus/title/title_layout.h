#pragma once
// The title screen's layout sheet, row by row in building order, and the
// numbers its behaviour runs on. The rows are read by the builder in
// title_scenery.cpp; the privacy label and the more-apps corner come later
// in the build and have their own constants below.
#include <cstdint>

#include "game/common/garden_layout.h"
#include "game/common/layout.h"

namespace title {

// The rows are written in the layout language (game/common/layout.h).
using namespace layout::words;

// Rows the handlers keep hold of.
enum class Part : std::uint8_t {
    None, Busy, GirlFace, BoyFace, GirlLids, BoyLids, Play, Radio, Title, RadioParticle, Sound, Voice,
};

using Row = layout::Row<Part>;

// Idle motions.
inline constexpr IdleLoop kPulse{Loop::ScaleTo, 1.0, 1.1f, 1.0f};
// The title's water steps 0.7 s exactly, where the garden's steps 0.7f.
inline constexpr IdleLoop kWaterIdle{Loop::WaterFrames, 0.7};
// A hand waves its two frames four times, then rests 2 s.
inline constexpr IdleLoop kRoseWave{.loop = Loop::Wave, .d = 0.5, .a = 2.0,
                                    .frames = {"girl_right_hand_rose_2.png", "girl_right_hand_rose_1.png"},
                                    .rounds = 4};
inline constexpr IdleLoop kBoyWave{.loop = Loop::Wave, .d = 0.5, .a = 2.0,
                                   .frames = {"boy_left_hand_1.png", "boy_left_hand_2.png"}, .rounds = 4};

// The garden's rows (game/common/garden_layout.h), taken with the title's handles.
using Garden = garden::Rows<Part>;
using garden::take;

// In building order; among equal z, later rows draw on top.
inline constexpr Row kRows[] = {
    {.row = 1, .kind = Kind::EmptySprite, .x = 0, .y = 0, .pos = Pos::WindowCentre, .handle = Part::Busy},
    take(2, Garden::kBackground),
    take(3, Garden::kFloor),
    take(4, Garden::kWater, {.idle = kWaterIdle}),
    take(5, Garden::kFirstCloud),
    take(6, Garden::kSecondCloud),
    take(7, Garden::kThirdCloud),
    take(8, Garden::kHouse),
    take(9, Garden::kLounger),
    take(10, Garden::kTub),
    take(11, Garden::kTubWater),
    take(12, Garden::kChosenTopLight),
    take(13, Garden::kChosenTableLight),
    take(14, Garden::kGirlBody),
    take(15, Garden::kWaterFill),
    // The princess's face.
    take(16, Garden::kGirlFaceLayer, {.handle = Part::GirlFace}),
    take(17, Garden::kGirlEyeWhiteL),
    take(18, Garden::kGirlEyeWhiteR),
    take(19, Garden::kGirlEyeballL),
    take(20, Garden::kGirlEyeballR),
    take(21, Garden::kGirlFace),
    take(22, Garden::kGirlBrowL, {.x = 528}),  // 3 points right of the garden's
    take(23, Garden::kGirlBrowR),
    take(24, Garden::kGirlLips),
    take(25, Garden::kGirlLids, {.handle = Part::GirlLids}),
    take(26, Garden::kGirlHair),
    {.row = 27, .file = "girl_right_hand_rose_1.png", .z = 15, .x = 657, .y = 418, .scale = Scale::XY,
     .idle = kRoseWave},
    // The boy.
    take(28, Garden::kBoyBody),
    {.row = 29, .file = "boy_left_hand_1.png", .z = 10, .x = 389, .y = 372, .scale = Scale::XY, .idle = kBoyWave},
    take(30, Garden::kBoyFaceLayer, {.handle = Part::BoyFace}),
    take(31, Garden::kBoyEyeWhiteL),
    take(32, Garden::kBoyEyeWhiteR),
    take(33, Garden::kBoyEyeballL),
    take(34, Garden::kBoyEyeballR),
    take(35, Garden::kBoyFace),
    take(36, Garden::kBoyBrowL),
    take(37, Garden::kBoyBrowR),
    take(38, Garden::kBoyLids, {.handle = Part::BoyLids}),
    take(39, Garden::kBoyHair),
    take(40, Garden::kBoyEar),
    take(41, Garden::kBoyLips),
    // Front of the scene.
    take(42, Garden::kTubFront),
    take(43, Garden::kTap),
    take(44, Garden::kTopLight),
    take(45, Garden::kTableLight),
    take(46, Garden::kTreeLeft),
    take(47, Garden::kTreeRight),
    take(48, Garden::kFrontProp),
    {.row = 49, .file = "ice_cream_1.png", .z = 10, .x = 94, .y = 373, .pos = Pos::Raw, .idle = kPulse},
    {.row = 50, .file = "ice_cream_2.png", .z = 10, .x = 409, .y = 201, .pos = Pos::Raw, .idle = kPulse},
    {.row = 51, .file = "ice_cream_3.png", .z = 10, .x = 54, .y = 357, .pos = Pos::Raw, .idle = kPulse},
    {.row = 52, .file = "ice_cream_4.png", .z = 10, .x = 227, .y = 226, .pos = Pos::Raw, .idle = kPulse},
    {.row = 53, .file = "ice_cream_5.png", .z = 10, .x = 257, .y = 212, .pos = Pos::Raw, .idle = kPulse},
    {.row = 54, .file = "ice_cream_6.png", .z = 10, .x = 308, .y = 241, .pos = Pos::Raw, .idle = kPulse},
    // Buttons.
    {.row = 55, .file = "play_btn.png", .z = 26, .x = 843, .y = 324, .pos = Pos::Raw, .idle = kPulse,
     .handle = Part::Play},
    {.row = 56, .file = "hairMaskPhase3_self.png", .z = 10, .x = 16, .y = 238, .pos = Pos::Raw,
     .inset = Inset::MinusI5Width},
    {.row = 57, .file = "main_radio.png", .z = 10, .x = 51, .y = 225, .pos = Pos::Raw, .inset = Inset::MinusI5Width,
     .idle = kPulse, .handle = Part::Radio},
    // Starts above the screen and drops in (kTitleLanding), then speaks.
    {.row = 58, .file = "main_title.png", .z = 26, .x = 814, .y = 1100, .pos = Pos::Raw, .idle = kPulse,
     .handle = Part::Title},
    {.row = 59, .kind = Kind::Particles, .file = "radio_music_part_2.plist", .z = 26, .x = 50, .y = 225,
     .pos = Pos::Raw, .inset = Inset::MinusI5Width, .scale = Scale::Mean, .k = 0.75f, .handle = Part::RadioParticle},
    {.row = 60, .z = 26, .x = 70, .y = 70, .pos = Pos::FromTop, .inset = Inset::MinusI5Width, .idle = kPulse,
     .handle = Part::Sound},
    {.row = 61, .z = 26, .x = 70, .y = 200, .pos = Pos::FromTop, .inset = Inset::MinusI5Width, .idle = kPulse,
     .handle = Part::Voice},
};

// Switch images, by state.
inline constexpr const char* kSoundOn = "sound_on.png";
inline constexpr const char* kSoundOff = "sound_off.png";
inline constexpr const char* kVocalOn = "vocal_on.png";
inline constexpr const char* kVocalOff = "vocal_off.png";

// The title's drop-in and its voice.
inline constexpr float kTitleLandingX = 814, kTitleLandingY = 600;
inline constexpr double kTitleDrop = 1.0;
inline constexpr const char* kTitleVoice = "lagoonetta.mp3";
inline constexpr double kTitleVoiceHold = 2.68;  // the busy node runs this long after each voice
inline constexpr double kTitleHop = 1.0;
inline constexpr float kTitleHopHeight = 40;
inline constexpr double kTitleFlipStep = 0.25;
inline constexpr std::uint8_t kTitleSpeaking = 254;

// Blinks: the princess every 4 s, the boy 2.09 s after her (face::boyBlink).
inline constexpr double kBlinkInterval = 4.0;
inline constexpr const char* kGirlLidFrames = "girl_eye_ani_%d_03.png";
inline constexpr double kGirlLidDelay = 0.1;

// Play.
inline constexpr double kPlayDelay = 1.0;
inline constexpr double kFade = 0.5;
inline constexpr double kFadeAfterAd = 0.1;

// Switch volumes. A voice switched off keeps a whisper, not silence.
inline constexpr float kMusicOn = 1.0f, kMusicOff = 0.0f;
inline constexpr float kEffectsOn = 1.0f, kEffectsOff = 0.001f;

// Sounds and names.
inline constexpr const char* kMusic = "main screen.mp3";
inline constexpr const char* kClick = "Other button.mp3";
inline constexpr const char* kPlayClick = "play button.mp3";
inline constexpr const char* kAnalyticsName = "Lagoonetta : MainScreen";

// Row 62: the privacy-policy link, hanging from its top-left corner.
inline constexpr const char* kPrivacyText = "Privacy Policy";
inline constexpr const char* kPrivacyFont = "Arial Rounded MT Bold";
inline constexpr float kPrivacyX = 30, kPrivacyFromTop = 10, kPrivacySize = 40;
inline constexpr int kPrivacyTag = 1;
inline constexpr int kPrivacyZ = 100;

// Row 63: the more-apps corner.
inline constexpr int kMoreAppsZ = 100;
inline constexpr float kMoreAppsX = 1058, kMoreAppsY = 403;  // design points

// A title built over a running scene squeezes that one for the host.
inline constexpr float kLeavingSceneScaleY = 0.85f;

}  // namespace title
