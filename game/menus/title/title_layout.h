#pragma once
// The title screen's layout sheet, row by row in building order, and the
// numbers its behaviour runs on. The rows are read by the builder in
// title_scenery.cpp; the privacy label and the more-apps corner come later
// in the build and have their own constants below.
#include <cstdint>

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
inline constexpr float kWaterScaleY = 0.75f;
inline constexpr IdleLoop kWaterIdle{Loop::WaterFrames, 0.7};
// A cloud waits, crosses 1800 points in 12 s and starts again.
constexpr IdleLoop cloudDrift(double wait) { return {Loop::CloudDrift, 12.0, 1800, wait}; }
// A hand waves its two frames four times, then rests 2 s.
inline constexpr IdleLoop kRoseWave{.loop = Loop::Wave, .d = 0.5, .a = 2.0,
                                    .frames = {"girl_right_hand_rose_2.png", "girl_right_hand_rose_1.png"},
                                    .rounds = 4};
inline constexpr IdleLoop kBoyWave{.loop = Loop::Wave, .d = 0.5, .a = 2.0,
                                   .frames = {"boy_left_hand_1.png", "boy_left_hand_2.png"}, .rounds = 4};
inline constexpr IdleLoop kDecoBreath{Loop::ScaleXY, 1.0, 0.99f, 1.0f};
inline constexpr IdleLoop kSwayLeft{Loop::RotateTo, 5.5, -5, 0};
inline constexpr IdleLoop kSwayRight{Loop::RotateTo, 3.5, 2, 0};
inline constexpr IdleLoop kSwell{Loop::ScaleUniformX, 3.5, 1.05f, 1.0f};

// In building order; among equal z, later rows draw on top.
inline constexpr Row kRows[] = {
    {.row = 1, .kind = Kind::EmptySprite, .x = 0, .y = 0, .pos = Pos::WindowCentre, .handle = Part::Busy},
    {.row = 2, .file = "main_bg01.png", .x = 512, .y = 384, .scale = Scale::XY},
    {.row = 3, .file = "phase3_bg_floar.png", .x = 512, .y = 308, .pos = Pos::Raw},
    {.row = 4, .file = "phase3_bg_water_1.png", .x = 512, .y = 751, .pos = Pos::HangFrom, .anchored = true,
     .ax = 0.5f, .ay = 1.0f, .scale = Scale::Custom, .k = 1.0f, .ky = kWaterScaleY, .idle = kWaterIdle},
    {.row = 5, .file = "Phase3_cloud01.png", .x = -500, .y = 725, .scale = Scale::Mean, .idle = cloudDrift(0)},
    {.row = 6, .file = "Phase3_cloud01.png", .x = -500, .y = 675, .scale = Scale::Mean, .idle = cloudDrift(3)},
    {.row = 7, .file = "Phase3_cloud01.png", .x = -500, .y = 700, .scale = Scale::Mean, .idle = cloudDrift(6)},
    {.row = 8, .file = "phase3_home.png", .x = 977, .y = 540, .pos = Pos::Raw},
    {.row = 9, .file = "L-chair.png", .x = 63, .y = 262, .scale = Scale::XY},
    {.row = 10, .file = "bath.png", .x = 551, .y = 245, .scale = Scale::XY},
    {.row = 11, .kind = Kind::FillBar, .file = "tub_water_5.png", .x = 511, .y = 296},
    // The spa's choices stand behind the default light and decoration (rows 44, 45).
    {.row = 12, .file = "usedTopDecoLight%d.png", .x = 508, .y = 705, .scale = Scale::Mean,
     .chosen = Chosen::TopLight},
    {.row = 13, .file = "usedBottomDeco%d.png", .z = 1, .x = 510, .y = 80, .scale = Scale::Mean,
     .chosen = Chosen::TableLight},
    {.row = 14, .file = "P4G_body.png", .z = 2, .x = 558, .y = 303, .scale = Scale::XY},
    {.row = 15, .kind = Kind::Bar, .file = "water-fill.png", .z = 2, .x = 511, .y = 296},
    // The princess's face.
    {.row = 16, .kind = Kind::FaceLayer, .z = 3, .x = 0, .y = 1, .anchored = true, .ax = 0.5f, .ay = 0.0f,
     .handle = Part::GirlFace},
    {.row = 17, .file = "girl_eyeback_L_03.png", .parent = In::GirlFace, .x = 524, .y = 490},
    {.row = 18, .file = "girl_eyeback_R_03.png", .parent = In::GirlFace, .x = 556, .y = 490},
    {.row = 19, .file = "girl_eyeball_L_03.png", .parent = In::GirlFace, .x = 526, .y = 490},
    {.row = 20, .file = "girl_eyeball_R_03.png", .parent = In::GirlFace, .x = 556, .y = 490},
    {.row = 21, .file = "face_0f_girl_03.png", .parent = In::GirlFace, .x = 554, .y = 496},
    {.row = 22, .file = "phase3_Eyebrow_L.png", .parent = In::GirlFace, .x = 528, .y = 503, .pos = Pos::Raw},
    {.row = 23, .file = "phase3_Eyebrow_R.png", .parent = In::GirlFace, .x = 556, .y = 506, .pos = Pos::Raw},
    {.row = 24, .file = "girl_lips_3_01.png", .parent = In::GirlFace, .z = 2, .x = 539, .y = 461},
    {.row = 25, .file = "girl_eye_ani_1_03.png", .parent = In::GirlFace, .z = 2, .x = 542, .y = 492,
     .handle = Part::GirlLids},
    {.row = 26, .file = "hair_of_girl_03.png", .parent = In::GirlFace, .z = 10, .x = 542, .y = 443},
    {.row = 27, .file = "girl_right_hand_rose_1.png", .z = 15, .x = 657, .y = 418, .scale = Scale::XY,
     .idle = kRoseWave},
    // The boy.
    {.row = 28, .file = "P4B_body.png", .z = 5, .x = 410, .y = 323, .scale = Scale::XY},
    {.row = 29, .file = "boy_left_hand_1.png", .z = 10, .x = 389, .y = 372, .scale = Scale::XY, .idle = kBoyWave},
    {.row = 30, .kind = Kind::FaceLayer, .z = 7, .x = 0, .y = 5, .anchored = true, .ax = 0.5f, .ay = 0.0f,
     .handle = Part::BoyFace},
    {.row = 31, .file = "P4B_boy_eyeback_L_03.png", .parent = In::BoyFace, .x = 388, .y = 491, .scale = Scale::XY},
    {.row = 32, .file = "P4B_boy_eyeback_R_03.png", .parent = In::BoyFace, .x = 417, .y = 493, .scale = Scale::XY},
    {.row = 33, .file = "P4B_boy_eyeball_L_03.png", .parent = In::BoyFace, .x = 388, .y = 491, .scale = Scale::XY},
    {.row = 34, .file = "P4B_boy_eyeball_R_03.png", .parent = In::BoyFace, .x = 419, .y = 492, .scale = Scale::XY},
    {.row = 35, .file = "P4B_face_of_boy.png", .parent = In::BoyFace, .x = 395, .y = 439, .anchored = true,
     .ax = 0.5f, .ay = 0.0f, .scale = Scale::XY},
    {.row = 36, .file = "P4B_boy_eyebrow_l.png", .parent = In::BoyFace, .x = 387, .y = 500, .pos = Pos::Raw},
    {.row = 37, .file = "P4B_boy_eyebrow_r.png", .parent = In::BoyFace, .x = 419, .y = 499, .pos = Pos::Raw},
    {.row = 38, .file = "P4B_boy_eye_ani_1_03.png", .parent = In::BoyFace, .x = 403, .y = 493, .scale = Scale::XY,
     .opacity = 0, .handle = Part::BoyLids},
    {.row = 39, .file = "phase4_boy_hair.png", .parent = In::BoyFace, .x = 394, .y = 523, .pos = Pos::Raw},
    {.row = 40, .file = "phase4_boy_ear.png", .parent = In::BoyFace, .x = 359, .y = 484, .pos = Pos::Raw},
    {.row = 41, .file = "P4B_char1_lips_3.png", .parent = In::BoyFace, .x = 403, .y = 460, .scale = Scale::XY},
    // Front of the scene.
    {.row = 42, .file = "bath_front.png", .z = 8, .x = 510, .y = 160, .scale = Scale::XY},
    {.row = 43, .file = "tap-on.png", .z = 8, .x = 819, .y = 261, .scale = Scale::XY},
    {.row = 44, .file = "usedTopDecoLight1.png", .z = 25, .x = 512, .y = 722},
    {.row = 45, .file = "usedBottomDeco3.png", .z = 8, .x = 472, .y = 112, .scale = Scale::XY, .idle = kDecoBreath},
    {.row = 46, .file = "top_tree_left.png", .z = 9, .x = 74, .y = 618, .inset = Inset::MinusI5Width,
     .scale = Scale::XY, .idle = kSwayLeft},
    {.row = 47, .file = "top_tree_right.png", .z = 9, .x = 861, .y = 480, .inset = Inset::PlusI5Width,
     .scale = Scale::XY, .idle = kSwayRight},
    {.row = 48, .file = "M_obj01.png", .z = 9, .x = 512, .y = 158, .scale = Scale::XY, .idle = kSwell},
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
