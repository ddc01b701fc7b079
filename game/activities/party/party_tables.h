#pragma once
// The dance party as data: what stands where, which button starts what,
// and the four scripted party scenes. The code in this folder reads these
// tables; change the look here, not there.
#include <array>
#include <cstdint>

#include "engine/core/math.h"
#include "game/common/garden_layout.h"
#include "game/common/layout.h"

namespace party {

constexpr const char* kAnalyticsName = "Lagoonetta : DanceParty";

// ---------------------------------------------------------------- scenery

// The rows are written in the layout language (game/common/layout.h).
using namespace layout::words;

// Nodes the screen keeps a handle to.
enum class Handle : std::uint8_t {
    None,
    PartyHost,
    HandIndicator,
    SettingPanel,
    GirlFace,
    GirlEyeballL,
    GirlEyeballR,
    GirlBlink,
    GirlHand,
    BoyHand,
    BoyFace,
    BoyEyeballL,
    BoyEyeballR,
    BoyBlink,
    HornButton,
    DrinkButton,
    BalloonButton,
    RadioButton,
    RadioParticle,
    BalloonRope,
    Orange,
    Pink,
    Lavender,
    DiscoLight,
    Count
};

using Element = layout::Row<Handle>;

// Hands at rest: built like this and put back like this after every scene.
constexpr reef::Vec2 kBoyHandRest{251, 342};
constexpr const char* kBoyHandRestImage = "P4B_R-hand-01.png";
constexpr reef::Vec2 kGirlHandRest{717, 382};
constexpr const char* kGirlHandRestImage = "P4G_R-hand01.png";

// The radio's beat: built with it, and put back when the music stops.
constexpr IdleLoop kRadioIdle{Loop::ScaleMean, 0.5f, 1.1f, 1.0f};

// Idle sprites wait far off screen.
constexpr reef::Vec2 kParked{100000, 100000};

// The garden's rows (game/common/garden_layout.h), taken with the party's handles.
using Garden = garden::Rows<Handle>;
using garden::take;

// In creation order; among equal z, later rows draw on top. The spa's
// choices (rows 12, 13) come before the defaults (44, 45), so they sit
// behind them.
inline constexpr Element kScenery[] = {
    {.row = 1, .kind = Kind::EmptySprite, .pos = Pos::WindowCentre, .handle = Handle::PartyHost},
    {.row = 2, .file = "Hand_Tab.png", .z = 1000, .x = kParked.x, .y = kParked.y, .pos = Pos::Raw,
     .scale = Scale::Custom, .k = 0.5f, .ky = 0.5f, .handle = Handle::HandIndicator},
    take(3, Garden::kBackground),
    take(4, Garden::kFloor),
    take(5, Garden::kWater),
    take(6, Garden::kFirstCloud),
    take(6, Garden::kSecondCloud),
    take(6, Garden::kThirdCloud),
    {.row = 7, .kind = Kind::Panel, .z = 100000, .handle = Handle::SettingPanel},
    take(8, Garden::kHouse),
    take(9, Garden::kLounger, {.inset = Inset::MinusI5Height}),
    take(10, Garden::kTub),
    take(11, Garden::kTubWater),
    take(12, Garden::kChosenTopLight),
    take(13, Garden::kChosenTableLight),
    take(14, Garden::kGirlBody),
    take(15, Garden::kWaterFill, {.opacity = 200}),
    take(16, Garden::kGirlFaceLayer, {.handle = Handle::GirlFace}),
    // The girl's face, inside its layer.
    take(17, Garden::kGirlEyeWhiteL),
    take(18, Garden::kGirlEyeWhiteR),
    take(19, Garden::kGirlEyeballL, {.handle = Handle::GirlEyeballL}),
    take(20, Garden::kGirlEyeballR, {.handle = Handle::GirlEyeballR}),
    take(21, Garden::kGirlFace),
    take(22, Garden::kGirlBrowL),
    take(23, Garden::kGirlBrowR),
    take(24, Garden::kGirlLips),
    take(25, Garden::kGirlLids, {.handle = Handle::GirlBlink}),
    take(26, Garden::kGirlHair),
    {.row = 27, .file = kGirlHandRestImage, .z = 15, .x = kGirlHandRest.x, .y = kGirlHandRest.y,
     .scale = Scale::XY, .handle = Handle::GirlHand},
    take(28, Garden::kBoyBody),
    {.row = 29, .file = kBoyHandRestImage, .z = 10, .x = kBoyHandRest.x, .y = kBoyHandRest.y,
     .scale = Scale::XY, .handle = Handle::BoyHand},
    take(30, Garden::kBoyFaceLayer, {.handle = Handle::BoyFace}),
    // The boy's face, inside its layer.
    take(31, Garden::kBoyEyeWhiteL),
    take(32, Garden::kBoyEyeWhiteR),
    take(33, Garden::kBoyEyeballL, {.handle = Handle::BoyEyeballL}),
    take(34, Garden::kBoyEyeballR, {.handle = Handle::BoyEyeballR}),
    take(35, Garden::kBoyFace),
    take(36, Garden::kBoyBrowL),
    take(37, Garden::kBoyBrowR),
    // His lids sit a point right and a point lower than on the title.
    take(38, Garden::kBoyLids, {.x = 404, .y = 492, .handle = Handle::BoyBlink}),
    take(39, Garden::kBoyHair),
    take(40, Garden::kBoyEar),
    take(41, Garden::kBoyLips),
    take(42, Garden::kTubFront),
    take(43, Garden::kTap),
    take(44, Garden::kTopLight),
    take(45, Garden::kTableLight),
    // The four buttons.
    {.row = 46, .file = "P4_button02.png", .z = 50, .x = 700, .y = 195, .scale = Scale::Mean,
     .idle = {Loop::RotateTo, 1.0f, 6, -6}, .handle = Handle::HornButton},
    {.row = 47, .file = "P4_button01.png", .z = 50, .x = 550, .y = 220, .scale = Scale::Mean,
     .idle = {Loop::ScaleMean, 0.5f, 1.03f, 0.97f}, .handle = Handle::DrinkButton},
    {.row = 48, .file = "P4_button03.png", .z = 50, .x = 420, .y = 170, .anchored = true, .ax = 1.0f, .ay = 0.0f,
     .scale = Scale::Mean, .k = 1.2f, .idle = {Loop::RotateTo, 0.5f, -5, 5}, .handle = Handle::BalloonButton},
    {.row = 49, .file = "P4_button04.png", .x = 963, .y = 378, .idle = kRadioIdle,
     .handle = Handle::RadioButton},
    {.row = 50, .kind = Kind::Particles, .file = "radio_music_part_2.plist", .z = 1, .x = 963, .y = 378,
     .scale = Scale::Mean, .k = 0.75f, .hidden = true, .handle = Handle::RadioParticle},
    // Props, waiting transparent.
    {.row = 51, .file = "P4_balloon-rope.png", .z = 51, .x = 683, .y = 360, .scale = Scale::Mean, .opacity = 0,
     .handle = Handle::BalloonRope},
    {.row = 52, .file = "P4_orange.png", .z = 10, .x = 591, .y = 598, .pos = Pos::Raw, .opacity = 0,
     .handle = Handle::Orange},
    {.row = 53, .file = "P4_pink.png", .z = 10, .x = 703, .y = 623, .pos = Pos::Raw, .opacity = 0,
     .handle = Handle::Pink},
    {.row = 54, .file = "P4_lovender.png", .z = 10, .x = 482, .y = 391, .pos = Pos::Raw, .opacity = 0,
     .handle = Handle::Lavender},
    {.row = 55, .file = "P4_DL_ani01.png", .z = 25, .x = 512, .y = 800, .anchored = true, .ax = 0.5319f, .ay = 0.95f,
     .scale = Scale::Mean, .opacity = 0, .rotation = -7, .idle = {Loop::RotateBy, 1.0f, -22, 22},
     .handle = Handle::DiscoLight},
    take(56, Garden::kTreeLeft),
    take(57, Garden::kTreeRight, {.inset = Inset::PlusI5Height}),
    take(58, Garden::kFrontProp),
};


// ---------------------------------------------------------------- faces

constexpr float kBlinkInterval = 4.0f;
constexpr float kBlinkFrameDelay = 0.1f;
constexpr const char* kGirlLidFrames = "girl_eye_ani_%d_03.png";
constexpr float kEyesHomeSeconds = 0.2f;

constexpr const char* kWelcomeVoice = "wow happy to see you here.mp3";

// ---------------------------------------------------------------- buttons

enum class Activity : std::uint8_t { Drink, Horn, Balloons, Dance };
constexpr int kActivityCount = 4;

constexpr const char* kButtonClick = "Other button.mp3";

struct ButtonRow {
    Activity activity;
    Handle button;
    const char* voice;
    float lock;  // seconds all buttons stay shut after a tap
};

// In the order the touch tests them (every one is tested, even after a hit).
inline constexpr ButtonRow kButtons[] = {
    {Activity::Drink, Handle::DrinkButton, "let's drink something.mp3", 5.0f},
    {Activity::Horn, Handle::HornButton, "wow i love this bugal.mp3", 5.0f},
    {Activity::Balloons, Handle::BalloonButton, "ahha balloons.mp3", 4.1f},
    {Activity::Dance, Handle::RadioButton, "wonderful music.mp3", 6.0f},
};

// The hint hand points at the first button not yet tapped, in this order.
struct HintRow {
    Activity activity;
    Handle button;
    reef::Vec2 offset;  // points from the button's position
};
inline constexpr HintRow kHintOrder[] = {
    {Activity::Balloons, Handle::BalloonButton, {-20, -20}},
    {Activity::Drink, Handle::DrinkButton, {0, -50}},
    {Activity::Horn, Handle::HornButton, {0, -50}},
    {Activity::Dance, Handle::RadioButton, {0, -50}},
};
constexpr float kHintSmall = 0.4f, kHintBig = 0.5f, kHintStep = 0.5f;

constexpr float kCompletionDelay = 1.0f;

// ---------------------------------------------------------------- party scenes

// Frames that go round a short list until `count` frames were shown.
struct FrameCycle {
    std::array<const char*, 3> files;
    int cycle;  // how many of `files` are used
    int count;
    float delay;
};

struct SoundTimer {
    const char* key = nullptr;  // nullptr: the scene has none
    const char* file = nullptr;
    float delay = 0;     // first play after the tap
    float interval = 0;  // then every interval
    unsigned repeat = 0; // repeat r gives r + 1 plays
};

struct ActivityScript {
    Activity activity;
    SoundTimer sound;
    float startDelay;
    reef::Vec2 boyStart, girlStart;  // raw points
    FrameCycle boy, girl;
};

inline constexpr ActivityScript kActivities[] = {
    {Activity::Drink,
     {"soundCheers", "glass cheer.mp3", 1.0f, 1.0f, 3},
     0.5f,
     {389, 370},
     {577, 392},
     {{"P4B_R-hand02-01.png", "P4B_R-hand02-02.png"}, 2, 8, 0.5f},
     {{"P4G_R-hand03-01.png", "P4G_R-hand03-02.png"}, 2, 8, 0.5f}},
    {Activity::Horn,
     {"soundAirPow", "party horn.mp3", 1.0f, 1.0f, 3},
     0.5f,
     {395, 376},
     {568, 435},
     {{"P4B_R-hand04-01.png", "P4B_R-hand04-02.png", "P4B_R-hand04-03.png"}, 3, 8, 0.5f},
     {{"P4G_R-hand04.png", "P4G_R-hand05.png"}, 2, 8, 0.5f}},
    {Activity::Balloons,
     {"soundBalloonPop", "balloon pop.mp3", 2.0f, 1.0f, 1},
     1.0f,
     {366, 377},
     {661, 485},
     {{"P4B_R-hand05-01.png", "P4B_R-hand05-02.png"}, 2, 3, 1.0f},
     {{"P4G_R-hand07-03.png", "P4G_R-hand07-02.png", "P4G_R-hand07-01.png"}, 3, 3, 1.0f}},
    {Activity::Dance,
     {},
     0.5f,
     {319, 355},
     {568, 390},
     {{"P4B_R-hand06-01.png", "P4B_R-hand06-02.png"}, 2, 18, 0.25f},
     {{"P4G_R-hand08-01.png", "P4G_R-hand08-02.png", "P4G_R-hand08-03.png"}, 3, 18, 0.25f}},
};

constexpr const ActivityScript& script(Activity a) { return kActivities[static_cast<int>(a)]; }

// Balloons: the rope shows for 4 s; each balloon pops after its delay,
// swells, fades and is made whole again (still transparent) for a replay.
constexpr float kShowFade = 0.01f;
constexpr float kRopeShown = 4.0f;
struct BalloonPop {
    Handle balloon;
    const char* whole;
    const char* blast;
    float delay;
};
inline constexpr BalloonPop kBalloonPops[] = {
    {Handle::Lavender, "P4_lovender.png", "P4_lovender-blast.png", 2.0f},
    {Handle::Pink, "P4_pink.png", "P4_pink-blast.png", 2.0f},
    {Handle::Orange, "P4_orange.png", "P4_orange-blast.png", 3.0f},
};
constexpr float kBlastFrame = 0.1f;
constexpr float kSwellScale = 1.5f, kSwellSeconds = 0.15f;
constexpr float kPopFade = 0.1f;
constexpr float kWholeFrame = 0.1f;
constexpr float kShrinkSeconds = 0.01f;

// Dance: the radio shakes, the boy's face sways, the disco light plays.
constexpr const char* kRadioMusic = "radio music.mp3";
constexpr float kRadioStopAfter = 5.5f;
constexpr float kRadioShakeScale = 1.1f, kRadioShakeStep = 0.1f;
constexpr float kRadioShakeAngle = 2.0f, kRadioShakeTurn = 0.05f;

struct SwayStep {
    float seconds;
    bool rotate;  // false: a plain delay
    float angle;
};
inline constexpr SwayStep kBoySway[] = {
    {0.5f, false, 0},  {0.12f, true, 0.25f}, {0.25f, true, -0.25f}, {0.5f, false, 0},
    {0.25f, true, 0.25f}, {0.5f, false, 0},  {0.25f, true, -0.25f}, {0.12f, true, 0},
};

inline constexpr const char* kDiscoFrames[] = {
    "P4_DL_ani01.png", "P4_DL_ani02.png", "P4_DL_ani03.png", "P4_DL_ani02.png",
    "P4_DL_ani01.png", "P4_DL_ani02.png", "P4_DL_ani03.png", "P4_DL_ani02.png",
    "P4_DL_ani01.png", "P4_DL_ani02.png", "P4_DL_ani03.png", "P4_DL_ani02.png",
    "P4_DL_ani01.png", "P4_DL_ani02.png", "P4_DL_ani03.png", "P4_DL_ani02.png",
    "P4_DL_ani01.png", "P4_DL_ani02.png",
};
constexpr float kDiscoFrameDelay = 0.25f;

}  // namespace party
