#pragma once
// The pool-side as data: where every piece stands, the idle loops' numbers,
// the swim targets, the drinks and the voice lines. pool_view.cpp and its
// neighbours read these; nothing here does anything.
#include <array>

#include "engine/core/math.h"

namespace pool {

// Which node a sprite hangs on.
enum class Parent { Layer, ChairLayer, FaceLayer };

// How a sprite's position is read: design points under the scale rule, or
// used exactly as written.
enum class Pos { Scaled, Raw };

// The sprite's own scale: 1, (ScaleX, ScaleY), ScaleMean, or a fixed value.
enum class Scale { One, XY, Mean, Fixed };

struct SpriteRow {
    const char* image;
    Parent parent;
    int z;
    float x, y;
    Pos pos;
    float addX, addY;  // added unscaled after the scale rule
    Scale scale;
    float fixedScale;        // for Scale::Fixed
    float anchorX, anchorY;  // negative: the sprite's default centre
};

constexpr float kCentre = -1.0f;

constexpr SpriteRow row(const char* image, Parent parent, int z, float x, float y, Pos pos, Scale scale,
                        float addX = 0, float addY = 0, float fixed = 1, float ax = kCentre, float ay = kCentre) {
    return {image, parent, z, x, y, pos, addX, addY, scale, fixed, ax, ay};
}

using P = Parent;

// ---- the scenery, in the order it is built
constexpr SpriteRow kSand = row("phase2_sand.png", P::Layer, 0, 512, 408, Pos::Raw, Scale::One);
constexpr SpriteRow kSky = row("phase2_sky.png", P::Layer, 0, 512, 700, Pos::Raw, Scale::One);
constexpr const char* kCloudImage = "cloud01.png";  // at ScaleMean / 3
constexpr std::array<reef::Vec2, 3> kCloudStarts{{{-500, 750}, {-500, 740}, {-500, 760}}};
constexpr SpriteRow kWaterSurface = row("bg-down01_02.png", P::Layer, 0, 512, 598, Pos::Scaled, Scale::XY, 0, 15);
constexpr SpriteRow kMountain = row("phase2_mountain.png", P::Layer, 0, 511, 728, Pos::Raw, Scale::One);
constexpr int kPanelZ = 100000;
constexpr SpriteRow kHand = row("Hand_Tab.png", P::Layer, 1000, 100000, 100000, Pos::Raw, Scale::Fixed, 0, 0, 0.5f);
constexpr float kHandBuildRotation = -90;
constexpr SpriteRow kRock = row("phase2_rock1.png", P::Layer, 0, 974, 570, Pos::Raw, Scale::One);
constexpr SpriteRow kHome = row("phase2_home.png", P::Layer, 0, -54, 664, Pos::Raw, Scale::One);
constexpr SpriteRow kTree = row("phase2_tree_1.png", P::Layer, 0, -73, 633, Pos::Raw, Scale::One);
constexpr SpriteRow kLeftTree1 =
    row("phase2_left_tree_1.png", P::Layer, 0, 123, 478, Pos::Raw, Scale::One, 0, 0, 1, 0.711f, 0.045f);
constexpr SpriteRow kLeftTree2 =
    row("phase2_left_tree_2.png", P::Layer, 0, 245, 520, Pos::Raw, Scale::One, 0, 0, 1, 0.264f, 0.052f);
constexpr SpriteRow kRightTree =
    row("phase2_right_tree.png", P::Layer, 0, 798, 544, Pos::Raw, Scale::One, 0, 0, 1, 0.534f, 0.062f);
// y: 694 under the scale rule, less half the image's height (read at build).
constexpr SpriteRow kUmbrella = row("umbrella.png", P::Layer, 0, 834, 694, Pos::Scaled, Scale::XY, 0, 0, 1, 0.5f, 0);
constexpr SpriteRow kChair = row("chair_on_down_02_new.png", P::Layer, 0, 895, 567, Pos::Scaled, Scale::XY);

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

constexpr SpriteRow kDeck = row("bg-up_02.png", P::Layer, 0, 512, 203, Pos::Scaled, Scale::XY);
constexpr SpriteRow kPoolWater = row("water_1.png", P::Layer, 0, 512, 172, Pos::Scaled, Scale::XY);
constexpr SpriteRow kBall = row("ball_02.png", P::Layer, 0, 760, 260, Pos::Scaled, Scale::XY);
constexpr SpriteRow kTube = row("bath-tub_02.png", P::Layer, 0, 923, 211, Pos::Scaled, Scale::XY);
constexpr SpriteRow kDuck = row("duck_02.png", P::Layer, 3, 990, 133, Pos::Scaled, Scale::XY);
constexpr SpriteRow kTable = row("phase2_table.png", P::Layer, 0, 988, 459, Pos::Raw, Scale::One);
constexpr SpriteRow kTableDrinkA = row("on-table_02.png", P::Layer, 0, 951, 554, Pos::Scaled, Scale::XY);
constexpr SpriteRow kTableDrinkB = row("on-table_02_02.png", P::Layer, 0, 988, 548, Pos::Scaled, Scale::One);
constexpr SpriteRow kHeldDrink = row("on-table_02.png", P::Layer, 0, 847, 550, Pos::Scaled, Scale::XY);
constexpr SpriteRow kChairHandle = row("chair_handle.png", P::Layer, 0, 892.39f, 592.68f, Pos::Scaled, Scale::One);

// ---- the girl: the body in chairLayer, the face in faceLayer
constexpr reef::Vec2 kGirlLayerAnchor{0.5f, 0};
constexpr SpriteRow kBody = row("chair-body.png", P::ChairLayer, 0, 824, 573, Pos::Scaled, Scale::One);
constexpr SpriteRow kBrowL = row("phase2_sit_eye_brow_L.png", P::FaceLayer, 1, 842, 716, Pos::Raw, Scale::One);
constexpr SpriteRow kBrowR = row("phase2_sit_eye_brow_R.png", P::FaceLayer, 1, 862, 719, Pos::Raw, Scale::One);
constexpr SpriteRow kEyeBackL =
    row("girl_eyeback_L_02.png", P::FaceLayer, 0, 720, 731, Pos::Scaled, Scale::XY, 121, -20);
constexpr SpriteRow kEyeBackR =
    row("girl_eyeback_R_02.png", P::FaceLayer, 0, 740, 731, Pos::Scaled, Scale::XY, 121, -20);
constexpr SpriteRow kEyeBallL =
    row("girl_eyeball_L_02.png", P::FaceLayer, 0, 720, 731, Pos::Scaled, Scale::Fixed, 121, -20, 0.8f);
constexpr SpriteRow kEyeBallR =
    row("girl_eyeball_R_02.png", P::FaceLayer, 0, 740, 731, Pos::Scaled, Scale::Fixed, 121, -20, 0.8f);
constexpr SpriteRow kFace = row("face_0f_girl_02.png", P::FaceLayer, 0, 860, 682, Pos::Scaled, Scale::XY, 0, 33);
constexpr SpriteRow kHair = row("hair_of_girl_02.png", P::FaceLayer, 0, 845, 682, Pos::Scaled, Scale::XY);
constexpr SpriteRow kEar = row("phase2_char_ear.png", P::FaceLayer, 0, 881, 710, Pos::Raw, Scale::One);
constexpr SpriteRow kLips = row("p3_girl_lips_3_02.png", P::FaceLayer, 2, 851, 694, Pos::Scaled, Scale::Mean);
constexpr SpriteRow kBlink = row("girl_eye_ani_1_02.png", P::FaceLayer, 0, 853, 711, Pos::Scaled, Scale::XY);
constexpr SpriteRow kDrinkHand = row("phase_2_hand.png", P::FaceLayer, 0, 882.34f, 595.68f, Pos::Scaled, Scale::One);

constexpr float kEyeFollowFactor = 0.002f;

// ---- idle loops of the scenery
constexpr float kCloudTravel = 1600;  // x ScaleX
constexpr int kCloudSecsLo = 20, kCloudSecsHi = 30;
constexpr int kCloudGapLo = 2, kCloudGapHi = 5;
constexpr float kTreePulse = 1.1f, kTreeSwaySecs = 2;
constexpr float kLeftTree1Angle = -5, kLeftTree2Angle = 5, kRightTreeAngle = -5;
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
