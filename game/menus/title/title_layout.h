#pragma once
// The title screen's layout sheet, row by row in building order, and the
// numbers its behaviour runs on. The rows are read by the builder in
// title_scenery.cpp; the privacy label and the more-apps corner come later
// in the build and have their own constants below.
#include <array>
#include <cstdint>

namespace title {

// What a row makes.
enum class Kind : std::uint8_t {
    Sprite,
    Busy,         // empty sprite that only runs delays
    Water,        // stands at (x, y - half its height), hanging from its top edge
    Bar,          // full progress bar over the image
    FaceLayer,    // empty layer holding one character's face parts
    TopChoice,    // light chosen in the spa (topLightNo), only when chosen
    TableChoice,  // tub decoration chosen in the spa (tableLightNo), only when chosen
    Particle,
};

// How x and y become a position. "S" multiplies by the scale rule.
enum class At : std::uint8_t {
    S,
    Raw,
    RawLeft,  // (x - I5_Width, y)
    SLeft,    // (x * ScaleX - I5_Width, y * ScaleY)
    SRight,   // (x * ScaleX + I5_Width, y * ScaleY)
    TopLeft,  // (x - I5_Width, window height - y)
    Centre,   // window centre
};

enum class Fit : std::uint8_t { None, S, M, ParticleM /* 0.75 x ScaleMean */ };
enum class In : std::uint8_t { Layer, GirlFace, BoyFace };

// The endless motion a row starts with.
enum class Idle : std::uint8_t {
    None,
    Pulse,        // scale to 1.1 in 1 s and back
    WaterFrames,  // the six water frames, 0.7 s each
    Drift,        // cloud: wait, cross 1800 points in 12 s, back to the start
    RoseHand,     // rose frames, then a rest
    BoyHand,      // waving frames, then a rest
    DecoBreath,   // scale to 0.99 in 1 s and back
    SwayLeft,     // rotate to -5 in 5.5 s and back
    SwayRight,    // rotate to 2 in 3.5 s and back
    Swell,        // scale to 1.05 in 3.5 s and back
};

// Rows the handlers keep hold of.
enum class Part : std::uint8_t {
    None, Busy, GirlFace, BoyFace, GirlLids, BoyLids, Play, Radio, Title, RadioParticle, Sound, Voice,
};

struct Row {
    int no;  // row number of the sheet
    Kind kind;
    const char* image;  // a %d pattern for the spa's choices; chosen by state for Sound and Voice
    float x, y;
    At at = At::S;
    Fit fit = Fit::None;
    int z = 0;
    In in = In::Layer;
    Idle idle = Idle::None;
    float wait = 0;               // Drift: the cloud's wait before each crossing
    Part part = Part::None;
    bool hangFromBottom = false;  // anchor (0.5, 0), set after the position
    bool transparent = false;     // opacity 0 (the boy's lids)
    bool fillFromBottom = false;  // Bar: midpoint (0.5, 0), change rate (0, 1)
};

inline constexpr std::array<Row, 61> kRows{{
    {.no = 1, .kind = Kind::Busy, .image = "", .x = 0, .y = 0, .at = At::Centre, .part = Part::Busy},
    {.no = 2, .kind = Kind::Sprite, .image = "main_bg01.png", .x = 512, .y = 384, .fit = Fit::S},
    {.no = 3, .kind = Kind::Sprite, .image = "phase3_bg_floar.png", .x = 512, .y = 308, .at = At::Raw},
    {.no = 4, .kind = Kind::Water, .image = "phase3_bg_water_1.png", .x = 512, .y = 751, .at = At::Raw,
     .idle = Idle::WaterFrames},
    {.no = 5, .kind = Kind::Sprite, .image = "Phase3_cloud01.png", .x = -500, .y = 725, .fit = Fit::M,
     .idle = Idle::Drift, .wait = 0},
    {.no = 6, .kind = Kind::Sprite, .image = "Phase3_cloud01.png", .x = -500, .y = 675, .fit = Fit::M,
     .idle = Idle::Drift, .wait = 3},
    {.no = 7, .kind = Kind::Sprite, .image = "Phase3_cloud01.png", .x = -500, .y = 700, .fit = Fit::M,
     .idle = Idle::Drift, .wait = 6},
    {.no = 8, .kind = Kind::Sprite, .image = "phase3_home.png", .x = 977, .y = 540, .at = At::Raw},
    {.no = 9, .kind = Kind::Sprite, .image = "L-chair.png", .x = 63, .y = 262, .fit = Fit::S},
    {.no = 10, .kind = Kind::Sprite, .image = "bath.png", .x = 551, .y = 245, .fit = Fit::S},
    {.no = 11, .kind = Kind::Bar, .image = "tub_water_5.png", .x = 511, .y = 296, .fillFromBottom = true},
    // The spa's choices stand behind the default light and decoration (rows 44, 45).
    {.no = 12, .kind = Kind::TopChoice, .image = "usedTopDecoLight%d.png", .x = 508, .y = 705, .fit = Fit::M},
    {.no = 13, .kind = Kind::TableChoice, .image = "usedBottomDeco%d.png", .x = 510, .y = 80, .fit = Fit::M,
     .z = 1},
    {.no = 14, .kind = Kind::Sprite, .image = "P4G_body.png", .x = 558, .y = 303, .fit = Fit::S, .z = 2},
    {.no = 15, .kind = Kind::Bar, .image = "water-fill.png", .x = 511, .y = 296, .z = 2},
    // The princess's face.
    {.no = 16, .kind = Kind::FaceLayer, .image = "", .x = 0, .y = 1, .z = 3, .part = Part::GirlFace,
     .hangFromBottom = true},
    {.no = 17, .kind = Kind::Sprite, .image = "girl_eyeback_L_03.png", .x = 524, .y = 490, .in = In::GirlFace},
    {.no = 18, .kind = Kind::Sprite, .image = "girl_eyeback_R_03.png", .x = 556, .y = 490, .in = In::GirlFace},
    {.no = 19, .kind = Kind::Sprite, .image = "girl_eyeball_L_03.png", .x = 526, .y = 490, .in = In::GirlFace},
    {.no = 20, .kind = Kind::Sprite, .image = "girl_eyeball_R_03.png", .x = 556, .y = 490, .in = In::GirlFace},
    {.no = 21, .kind = Kind::Sprite, .image = "face_0f_girl_03.png", .x = 554, .y = 496, .in = In::GirlFace},
    {.no = 22, .kind = Kind::Sprite, .image = "phase3_Eyebrow_L.png", .x = 528, .y = 503, .at = At::Raw,
     .in = In::GirlFace},
    {.no = 23, .kind = Kind::Sprite, .image = "phase3_Eyebrow_R.png", .x = 556, .y = 506, .at = At::Raw,
     .in = In::GirlFace},
    {.no = 24, .kind = Kind::Sprite, .image = "girl_lips_3_01.png", .x = 539, .y = 461, .z = 2, .in = In::GirlFace},
    {.no = 25, .kind = Kind::Sprite, .image = "girl_eye_ani_1_03.png", .x = 542, .y = 492, .z = 2,
     .in = In::GirlFace, .part = Part::GirlLids},
    {.no = 26, .kind = Kind::Sprite, .image = "hair_of_girl_03.png", .x = 542, .y = 443, .z = 10,
     .in = In::GirlFace},
    {.no = 27, .kind = Kind::Sprite, .image = "girl_right_hand_rose_1.png", .x = 657, .y = 418, .fit = Fit::S,
     .z = 15, .idle = Idle::RoseHand},
    // The boy.
    {.no = 28, .kind = Kind::Sprite, .image = "P4B_body.png", .x = 410, .y = 323, .fit = Fit::S, .z = 5},
    {.no = 29, .kind = Kind::Sprite, .image = "boy_left_hand_1.png", .x = 389, .y = 372, .fit = Fit::S, .z = 10,
     .idle = Idle::BoyHand},
    {.no = 30, .kind = Kind::FaceLayer, .image = "", .x = 0, .y = 5, .z = 7, .part = Part::BoyFace,
     .hangFromBottom = true},
    {.no = 31, .kind = Kind::Sprite, .image = "P4B_boy_eyeback_L_03.png", .x = 388, .y = 491, .fit = Fit::S,
     .in = In::BoyFace},
    {.no = 32, .kind = Kind::Sprite, .image = "P4B_boy_eyeback_R_03.png", .x = 417, .y = 493, .fit = Fit::S,
     .in = In::BoyFace},
    {.no = 33, .kind = Kind::Sprite, .image = "P4B_boy_eyeball_L_03.png", .x = 388, .y = 491, .fit = Fit::S,
     .in = In::BoyFace},
    {.no = 34, .kind = Kind::Sprite, .image = "P4B_boy_eyeball_R_03.png", .x = 419, .y = 492, .fit = Fit::S,
     .in = In::BoyFace},
    {.no = 35, .kind = Kind::Sprite, .image = "P4B_face_of_boy.png", .x = 395, .y = 439, .fit = Fit::S,
     .in = In::BoyFace, .hangFromBottom = true},
    {.no = 36, .kind = Kind::Sprite, .image = "P4B_boy_eyebrow_l.png", .x = 387, .y = 500, .at = At::Raw,
     .in = In::BoyFace},
    {.no = 37, .kind = Kind::Sprite, .image = "P4B_boy_eyebrow_r.png", .x = 419, .y = 499, .at = At::Raw,
     .in = In::BoyFace},
    {.no = 38, .kind = Kind::Sprite, .image = "P4B_boy_eye_ani_1_03.png", .x = 403, .y = 493, .fit = Fit::S,
     .in = In::BoyFace, .part = Part::BoyLids, .transparent = true},
    {.no = 39, .kind = Kind::Sprite, .image = "phase4_boy_hair.png", .x = 394, .y = 523, .at = At::Raw,
     .in = In::BoyFace},
    {.no = 40, .kind = Kind::Sprite, .image = "phase4_boy_ear.png", .x = 359, .y = 484, .at = At::Raw,
     .in = In::BoyFace},
    {.no = 41, .kind = Kind::Sprite, .image = "P4B_char1_lips_3.png", .x = 403, .y = 460, .fit = Fit::S,
     .in = In::BoyFace},
    // Front of the scene.
    {.no = 42, .kind = Kind::Sprite, .image = "bath_front.png", .x = 510, .y = 160, .fit = Fit::S, .z = 8},
    {.no = 43, .kind = Kind::Sprite, .image = "tap-on.png", .x = 819, .y = 261, .fit = Fit::S, .z = 8},
    {.no = 44, .kind = Kind::Sprite, .image = "usedTopDecoLight1.png", .x = 512, .y = 722, .z = 25},
    {.no = 45, .kind = Kind::Sprite, .image = "usedBottomDeco3.png", .x = 472, .y = 112, .fit = Fit::S, .z = 8,
     .idle = Idle::DecoBreath},
    {.no = 46, .kind = Kind::Sprite, .image = "top_tree_left.png", .x = 74, .y = 618, .at = At::SLeft,
     .fit = Fit::S, .z = 9, .idle = Idle::SwayLeft},
    {.no = 47, .kind = Kind::Sprite, .image = "top_tree_right.png", .x = 861, .y = 480, .at = At::SRight,
     .fit = Fit::S, .z = 9, .idle = Idle::SwayRight},
    {.no = 48, .kind = Kind::Sprite, .image = "M_obj01.png", .x = 512, .y = 158, .fit = Fit::S, .z = 9,
     .idle = Idle::Swell},
    {.no = 49, .kind = Kind::Sprite, .image = "ice_cream_1.png", .x = 94, .y = 373, .at = At::Raw, .z = 10,
     .idle = Idle::Pulse},
    {.no = 50, .kind = Kind::Sprite, .image = "ice_cream_2.png", .x = 409, .y = 201, .at = At::Raw, .z = 10,
     .idle = Idle::Pulse},
    {.no = 51, .kind = Kind::Sprite, .image = "ice_cream_3.png", .x = 54, .y = 357, .at = At::Raw, .z = 10,
     .idle = Idle::Pulse},
    {.no = 52, .kind = Kind::Sprite, .image = "ice_cream_4.png", .x = 227, .y = 226, .at = At::Raw, .z = 10,
     .idle = Idle::Pulse},
    {.no = 53, .kind = Kind::Sprite, .image = "ice_cream_5.png", .x = 257, .y = 212, .at = At::Raw, .z = 10,
     .idle = Idle::Pulse},
    {.no = 54, .kind = Kind::Sprite, .image = "ice_cream_6.png", .x = 308, .y = 241, .at = At::Raw, .z = 10,
     .idle = Idle::Pulse},
    // Buttons.
    {.no = 55, .kind = Kind::Sprite, .image = "play_btn.png", .x = 843, .y = 324, .at = At::Raw, .z = 26,
     .idle = Idle::Pulse, .part = Part::Play},
    {.no = 56, .kind = Kind::Sprite, .image = "hairMaskPhase3_self.png", .x = 16, .y = 238, .at = At::RawLeft,
     .z = 10},
    {.no = 57, .kind = Kind::Sprite, .image = "main_radio.png", .x = 51, .y = 225, .at = At::RawLeft, .z = 10,
     .idle = Idle::Pulse, .part = Part::Radio},
    // Starts above the screen and drops in (kTitleLanding), then speaks.
    {.no = 58, .kind = Kind::Sprite, .image = "main_title.png", .x = 814, .y = 1100, .at = At::Raw, .z = 26,
     .idle = Idle::Pulse, .part = Part::Title},
    {.no = 59, .kind = Kind::Particle, .image = "radio_music_part_2.plist", .x = 50, .y = 225, .at = At::RawLeft,
     .fit = Fit::ParticleM, .z = 26, .part = Part::RadioParticle},
    {.no = 60, .kind = Kind::Sprite, .image = "", .x = 70, .y = 70, .at = At::TopLeft, .z = 26,
     .idle = Idle::Pulse, .part = Part::Sound},
    {.no = 61, .kind = Kind::Sprite, .image = "", .x = 70, .y = 200, .at = At::TopLeft, .z = 26,
     .idle = Idle::Pulse, .part = Part::Voice},
}};

// Switch images, by state.
inline constexpr const char* kSoundOn = "sound_on.png";
inline constexpr const char* kSoundOff = "sound_off.png";
inline constexpr const char* kVocalOn = "vocal_on.png";
inline constexpr const char* kVocalOff = "vocal_off.png";

// Idle motions.
inline constexpr double kPulseStep = 1.0;
inline constexpr float kPulseScale = 1.1f;
inline constexpr const char* kWaterFrames = "phase3_bg_water_%d.png";  // 1..6
inline constexpr double kWaterFrameDelay = 0.7;
inline constexpr float kWaterScaleY = 0.75f;
inline constexpr double kCloudCrossing = 12.0;
inline constexpr float kCloudDistance = 1800;  // times ScaleX
inline constexpr double kCloudRest = 0.01;
inline constexpr const char* kRoseFrames[2] = {"girl_right_hand_rose_2.png", "girl_right_hand_rose_1.png"};
inline constexpr const char* kBoyHandFrames[2] = {"boy_left_hand_1.png", "boy_left_hand_2.png"};
inline constexpr int kHandFrameRounds = 4;  // each pair four times: 8 frames
inline constexpr double kHandFrameDelay = 0.5;
inline constexpr double kHandRest = 2.0;
inline constexpr double kDecoBreathStep = 1.0;
inline constexpr float kDecoBreathScale = 0.99f;
inline constexpr double kSwayLeftStep = 5.5;
inline constexpr float kSwayLeftAngle = -5;
inline constexpr double kSwayRightStep = 3.5;
inline constexpr float kSwayRightAngle = 2;
inline constexpr double kSwellStep = 3.5;
inline constexpr float kSwellScale = 1.05f;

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
