#pragma once
// The pool-side as data: where every piece stands, the idle loops' numbers,
// the swim targets, the drinks and the voice lines. pool_view.cpp and its
// neighbours read these; nothing here does anything.
#include <array>

#include "engine/core/math.h"
#include "game/common/layout.h"

namespace pool {

// Which node a sprite hangs on.
enum class Parent { Layer, ChairLayer, FaceLayer };

// The rows are written in the layout language (game/common/layout.h).
using namespace layout::words;
using Row = layout::Row<layout::NoHandle, Parent>;

using P = Parent;

// ---- the scenery, in the order it is built
constexpr Row kSand = {.file = "phase2_sand.png", .x = 512, .y = 408, .pos = Pos::Raw};
constexpr Row kSky = {.file = "phase2_sky.png", .x = 512, .y = 700, .pos = Pos::Raw};
constexpr const char* kCloudImage = "cloud01.png";  // at ScaleMean / 3
constexpr std::array<reef::Vec2, 3> kCloudStarts{{{-500, 750}, {-500, 740}, {-500, 760}}};
constexpr Row kWaterSurface = {.file = "bg-down01_02.png", .x = 512, .y = 598, .dy = 15, .scale = Scale::XY};
constexpr Row kMountain = {.file = "phase2_mountain.png", .x = 511, .y = 728, .pos = Pos::Raw};
constexpr int kPanelZ = 100000;
constexpr Row kHand = {.file = "Hand_Tab.png", .z = 1000, .x = 100000, .y = 100000, .pos = Pos::Raw,
    .scale = Scale::Custom, .k = 0.5f, .ky = 0.5f};
constexpr float kHandBuildRotation = -90;
constexpr Row kRock = {.file = "phase2_rock1.png", .x = 974, .y = 570, .pos = Pos::Raw};
constexpr Row kHome = {.file = "phase2_home.png", .x = -54, .y = 664, .pos = Pos::Raw};
// The trees pulse and sway 2 s each way.
constexpr Row kTree = {.file = "phase2_tree_1.png", .x = -73, .y = 633, .pos = Pos::Raw,
    .idle = {Loop::ScaleTo, 2, 1.1f, 1.0f}};
constexpr Row kLeftTree1 = {.file = "phase2_left_tree_1.png", .x = 123, .y = 478, .pos = Pos::Raw, .anchored = true,
    .ax = 0.711f, .ay = 0.045f, .idle = {Loop::RotateTo, 2, -5, 0}};
constexpr Row kLeftTree2 = {.file = "phase2_left_tree_2.png", .x = 245, .y = 520, .pos = Pos::Raw, .anchored = true,
    .ax = 0.264f, .ay = 0.052f, .idle = {Loop::RotateTo, 2, 5, 0}};
constexpr Row kRightTree = {.file = "phase2_right_tree.png", .x = 798, .y = 544, .pos = Pos::Raw, .anchored = true,
    .ax = 0.534f, .ay = 0.062f, .idle = {Loop::RotateTo, 2, -5, 0}};
// y: 694 under the scale rule, less half the image's height (read at build).
constexpr Row kUmbrella = {.file = "umbrella.png", .x = 834, .y = 694, .anchored = true, .ax = 0.5f, .ay = 0.0f,
    .scale = Scale::XY};
constexpr Row kChair = {.file = "chair_on_down_02_new.png", .x = 895, .y = 567, .scale = Scale::XY};

// The toys and props lying about the deck.
enum class Idle { WiggleRight, WiggleLeft, Squash };
struct PoolObject {
    float x, y;
    bool addInset;  // I5_Width added unscaled to x
    Idle idle;
    float delayLo, delayHi;
};
constexpr const char* kObjectPattern = "obj0%d_on_down_o2.png";
constexpr std::array<PoolObject, 8> kObjects{{
    {338, 411, false, Idle::WiggleRight, 1.2f, 1.5f},
    {678, 393, false, Idle::Squash, 0.8f, 1.0f},
    {-100, 500, false, Idle::Squash, 0.8f, 1.0f},
    {147, 434, false, Idle::Squash, 0.8f, 1.0f},
    {357, 498, false, Idle::Squash, 0.8f, 1.0f},
    {29, 421, false, Idle::Squash, 0.8f, 1.0f},
    {1012, 467, true, Idle::Squash, 0.8f, 1.0f},
    {545, 452, false, Idle::WiggleLeft, 0.4f, 0.8f},
}};

constexpr Row kDeck = {.file = "bg-up_02.png", .x = 512, .y = 203, .scale = Scale::XY};
constexpr Row kPoolWater = {.file = "water_1.png", .x = 512, .y = 172, .scale = Scale::XY};
constexpr Row kBall = {.file = "ball_02.png", .x = 760, .y = 260, .scale = Scale::XY};
constexpr Row kTube = {.file = "bath-tub_02.png", .x = 923, .y = 211, .scale = Scale::XY};
constexpr Row kDuck = {.file = "duck_02.png", .z = 3, .x = 990, .y = 133, .scale = Scale::XY};
constexpr Row kTable = {.file = "phase2_table.png", .x = 988, .y = 459, .pos = Pos::Raw};
constexpr Row kTableDrinkA = {.file = "on-table_02.png", .x = 951, .y = 554, .scale = Scale::XY};
constexpr Row kTableDrinkB = {.file = "on-table_02_02.png", .x = 988, .y = 548};
constexpr Row kHeldDrink = {.file = "on-table_02.png", .x = 847, .y = 550, .scale = Scale::XY};
constexpr Row kChairHandle = {.file = "chair_handle.png", .x = 892.39f, .y = 592.68f};

// ---- the girl: the body in chairLayer, the face in faceLayer
constexpr reef::Vec2 kGirlLayerAnchor{0.5f, 0};
constexpr Row kBody = {.file = "chair-body.png", .parent = P::ChairLayer, .x = 824, .y = 573};
constexpr Row kBrowL = {.file = "phase2_sit_eye_brow_L.png", .parent = P::FaceLayer, .z = 1, .x = 842, .y = 716,
    .pos = Pos::Raw};
constexpr Row kBrowR = {.file = "phase2_sit_eye_brow_R.png", .parent = P::FaceLayer, .z = 1, .x = 862, .y = 719,
    .pos = Pos::Raw};
constexpr Row kEyeBackL = {.file = "girl_eyeback_L_02.png", .parent = P::FaceLayer, .x = 720, .y = 731, .dx = 121,
    .dy = -20, .scale = Scale::XY};
constexpr Row kEyeBackR = {.file = "girl_eyeback_R_02.png", .parent = P::FaceLayer, .x = 740, .y = 731, .dx = 121,
    .dy = -20, .scale = Scale::XY};
constexpr Row kEyeBallL = {.file = "girl_eyeball_L_02.png", .parent = P::FaceLayer, .x = 720, .y = 731, .dx = 121,
    .dy = -20, .scale = Scale::Custom, .k = 0.8f, .ky = 0.8f};
constexpr Row kEyeBallR = {.file = "girl_eyeball_R_02.png", .parent = P::FaceLayer, .x = 740, .y = 731, .dx = 121,
    .dy = -20, .scale = Scale::Custom, .k = 0.8f, .ky = 0.8f};
constexpr Row kFace = {.file = "face_0f_girl_02.png", .parent = P::FaceLayer, .x = 860, .y = 682, .dy = 33,
    .scale = Scale::XY};
constexpr Row kHair = {.file = "hair_of_girl_02.png", .parent = P::FaceLayer, .x = 845, .y = 682, .scale = Scale::XY};
constexpr Row kEar = {.file = "phase2_char_ear.png", .parent = P::FaceLayer, .x = 881, .y = 710, .pos = Pos::Raw};
constexpr Row kLips = {.file = "p3_girl_lips_3_02.png", .parent = P::FaceLayer, .z = 2, .x = 851, .y = 694,
    .scale = Scale::Mean};
constexpr Row kBlink = {.file = "girl_eye_ani_1_02.png", .parent = P::FaceLayer, .x = 853, .y = 711,
    .scale = Scale::XY};
constexpr Row kDrinkHand = {.file = "phase_2_hand.png", .parent = P::FaceLayer, .x = 882.34f, .y = 595.68f};

constexpr float kEyeFollowFactor = 0.002f;

// ---- idle loops of the scenery
constexpr float kCloudTravel = 1600;  // x ScaleX
constexpr int kCloudSecsLo = 20, kCloudSecsHi = 30;
constexpr int kCloudGapLo = 2, kCloudGapHi = 5;
constexpr float kDuckTravel = 980;  // x window width / 1024
constexpr float kDuckLeftSecs = 7, kDuckRightSecs = 9, kDuckFlipSecs = 0.0001f;
constexpr float kWiggleStep = 4;  // x ScaleX
constexpr std::array<float, 4> kWiggleSecs{0.1f, 0.2f, 0.2f, 0.1f};
constexpr float kWigglePeriod = 0.3f;
constexpr float kTubePulseDelayLo = 0.4f, kTubePulseDelayHi = 0.8f;
constexpr float kBallPulseDelay = 0.4f;

// ---- frame loops
constexpr const char* kSurfaceFrames = "bg-down0%d_02.png";  // 1..6
constexpr int kSurfaceFrameCount = 6;
constexpr float kSurfaceFrameSecs = 0.7f;
constexpr const char* kWaterFrames = "water_%d.png";  // 1..10
constexpr int kWaterFrameCount = 10;
constexpr float kWaterFrameSecs = 0.3f;
constexpr float kFrameLoopStart = 0.1f;

// ---- hints
constexpr reef::Vec2 kFirstHintFrom{954, 478};
constexpr reef::Vec2 kFirstHintTo{854, 563};
constexpr float kFirstHintSlide = 1.0f, kFirstHintRest = 0.1f;
constexpr float kToyHintBelow = 50;  // the pulsing hand sits this far under the toy
constexpr float kToyHintSmall = 0.4f, kToyHintBig = 0.5f, kToyHintStep = 0.5f;
constexpr reef::Vec2 kParked{100000, 100000};
constexpr float kWelcomeDelay = 1.0f;
constexpr const char* kWelcomeVoice = "wow this place is so good.mp3";

// ---- completion
constexpr int kActivities = 3;
constexpr float kRewardDelay = 1.0f;

// ---- the girl's moves
constexpr float kBlinkEvery = 2.5f;
constexpr const char* kBlinkFrames = "girl_eye_ani_%d_02.png";
constexpr float kBlinkFrameSecs = 0.1f;

constexpr reef::Vec2 kBodyOnChair{824, 573};
constexpr reef::Vec2 kSwimStart{0, 215};
constexpr reef::Vec2 kTubeHome{923, 211};
constexpr reef::Vec2 kTubeAway{10000, 10000};
constexpr float kSwimLeadIn = 150;  // she stops this far left of the toy
constexpr float kSwimSecs = 2.5f;
constexpr float kSwimFrameSecs = 0.25f;
constexpr std::array<const char*, 5> kSwimFrames{"swimming01.png", "swimming02.png", "swimming03.png",
                                                 "swimming04.png", "swimming05.png"};
constexpr float kSettleAfter = 2.5f;
constexpr float kSettledScaleY = 0.8f;  // x ScaleY

enum class Toy { None = 0, Ball = 1, Tube = 2 };
// The item picked last; a drink's number over 5 names its hand frames.
enum class Item { None = 0, DrinkA = 5, DrinkB = 10, Ball = 11, Ring = 12 };
// Where she is: the chair at the start, the water, the chair after the water.
enum class GirlPlace { Chair = 0, Water = 1, ChairAfterWater = 2 };
// The drinks: not built yet, waiting, one under the finger, let go.
enum class DrinkState { Unbuilt = 0, Idle = 1, Held = 2, LetGo = 3 };

struct ToyRow {
    Toy toy;
    Item selectedItem;
    const char* lastSwimFrame;
    reef::Vec2 bodySettled;  // design points
    // faceLayer when settled: (fx * ScaleX + fxAdd, fy * ScaleY + fyAdd)
    float fx, fxAdd, fy, fyAdd;
    bool movedAway;  // the tube leaves the water while she holds it
};
constexpr ToyRow kBallRow{Toy::Ball, Item::Ball, "body_ball_02.png", {736, 202}, 388, -500, 145, -500, false};
constexpr ToyRow kTubeRow{Toy::Tube, Item::Ring, "body_tube_02.png", {884, 195}, 42, 0, 114, -500, true};

// Breathing on the chair lives in the face rig; floating differs in the swell.
constexpr float kFloatRise = 1;  // x ScaleY
constexpr float kFloatUpSecs = 2, kFloatDownSecs = 3;
constexpr float kFloatScaleX = 1.01f, kFloatScaleY = 1.005f;

constexpr std::array<const char*, 4> kSmileFrames{"p3_girl_lips_3_02.png", "girl_lips_1_02.png", "girl_lips_1_02.png",
                                                  "p3_girl_lips_3_02.png"};
constexpr float kSmileFrameSecs = 0.5f;

constexpr float kVoiceBase = 4, kVoiceSpread = 6;  // interval 4 + 6 r, r in [0, 1)
constexpr std::array<const char*, 5> kChairVoices{
    "i feel like drinking something.mp3", "let me do some swimming.mp3", "i shall have fresh coconut.mp3",
    "let me play with the ball.mp3", "wow this place is so good.mp3"};
constexpr std::array<const char*, 5> kWaterVoices{
    "i had a great time.mp3", "it's so much fun here.mp3", "the water is clean and nice.mp3",
    "let me have something to drink.mp3", "hehe i'm enjoying it.mp3"};

constexpr float kHideGirlAfter = 0.1f;   // drink B only
constexpr float kBackOnChairAfter = 0.5f;
constexpr int kHeldDrinkZ = 10;

// ---- drinks
struct DrinkRow {
    const char* image;
    Item selectedItem;
    reef::Vec2 start;  // design points
};
constexpr DrinkRow kDrinkA{"on-table_02.png", Item::DrinkA, {951, 554}};
constexpr DrinkRow kDrinkB{"on-table_02_02.png", Item::DrinkB, {988, 548}};
constexpr float kHeldAbove = 60;  // x ScaleX above the finger
constexpr reef::Rect kMouthZone{844.45f, 561.71f, 38.94f, 40};
// The finger's probe: (x - 10, y + 20), 20 x 20.
constexpr float kProbeLeft = 10, kProbeAbove = 20, kProbeSide = 20;
constexpr reef::Vec2 kHandDrinking{872.41f, 657.56f};
constexpr reef::Vec2 kHandResting{882.34f, 595.68f};
constexpr const char* kHandFrames = "drink_%d_hand_%d.png";
constexpr float kHandFrameSecs = 0.1f;
constexpr const char* kHandRestImage = "phase_2_hand.png";
constexpr float kSipAfter = 1.2f, kFinishAfter = 2.25f;
constexpr const char* kSipLips = "girl_lips_2_02.png";
constexpr float kSipSecs = 1.2f;
constexpr const char* kSeatedImage = "chair-body.png";
constexpr float kSeatedFrameSecs = 0.1f;

// ---- sounds and bursts
constexpr const char* kClick = "Other button.mp3";
constexpr const char* kSwimSound = "swiming.mp3";
constexpr const char* kGlares = "GLARES.mp3";
constexpr const char* kToyPick = "water tube & Ball pick.mp3";
constexpr const char* kSipSound = "drink.mp3";
constexpr const char* kRefreshedOdd = "wow it's cool and refreshing.mp3";
constexpr const char* kRefreshedEven = "it's so refreshing.mp3";
constexpr const char* kBurst = "ToolApplyParticle.plist";
constexpr int kBurstZ = 200;

}  // namespace pool
