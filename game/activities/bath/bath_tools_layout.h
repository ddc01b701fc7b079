#pragma once
// The tools as data: where the icons rest in the panel, the hair-foam
// points, and the numbers of picking, pouring, rubbing, soaping, drying and
// sending a tool home. bath_tools.cpp reads these.
#include <array>
#include <cstdint>

#include "engine/core/math.h"
#include "game/activities/bath/bath_scene_layout.h"

namespace bath {

// ---- the panel, once the tub is full (design points, I5_Width added to x)
constexpr std::array<reef::Vec2, 3> kShampooSlots{{{815, 584}, {895, 584}, {975, 584}}};
constexpr std::array<reef::Vec2, 3> kFlowerSlots{{{813, 440}, {897, 440}, {981, 440}}};
// Ten points above the row they were built on.
constexpr std::array<reef::Vec2, 3> kSoapSlots{{{818, 335}, {898, 335}, {978, 335}}};
constexpr std::array<reef::Vec2, 3> kBubbleSlots{{{830, 225}, {910, 225}, {990, 225}}};
constexpr float kSlideInSecs = 1.0f;
constexpr float kIconPulse = 1.03f, kIconPulseStep = 0.5f;  // x ScaleMean

// ---- flowers and bubble bath in the water
constexpr std::array<const char*, 3> kFloatingFlowerImages{"bath_flower01.png", "bath_flower02.png",
                                                            "bath_flower03.png"};
// Pink, yellow, blue, as the icons.
constexpr std::array<const char*, 3> kBathFoamImages{"bath_bubble_pink.png", "bath_bubble_yellow.png",
                                                      "bath_bubble_blue.png"};
// Which bubble particle each icon shows.
constexpr std::array<Bubble, 3> kBubbleParticleOfIcon{Bubble::Pink, Bubble::Yellow, Bubble::Blue};
constexpr float kVoiceAfterTap = 0.05f;

// ---- shampoo
constexpr const char* kShampooInHandPattern = "bath_use_sampoo_0%d.png";  // 1..3
constexpr reef::Vec2 kCircleOverHead{446, 681};                          // raw
constexpr reef::Vec2 kParkedFar{100000, 100000};                          // raw
constexpr reef::Vec2 kParkedNear{10000, 10000};                           // raw
// The cap: ((I5_Width + step * i + base) * ScaleX, y * ScaleY).
constexpr float kCapStep = 80, kCapBase = 735, kCapY = 560;
constexpr float kShampooLift = 100;  // x ScaleY above the finger
// Pouring starts when the bottle's box meets the head (design).
constexpr reef::Rect kHeadRect{400, 600, 100, 90};
constexpr float kSadAfterPour = 3.0f;
constexpr float kGateAfterPour = 2.3f;
constexpr float kPourSoundAfter = 0.6f;
constexpr reef::Vec2 kPourAt{345, 720};  // design
constexpr float kPourMoveSecs = 0.1f, kPourTilt = 100, kPourTiltSecs = 0.5f;
constexpr float kStreamDelay = 0.7f;
constexpr std::array<const char*, 3> kPourFramePatterns{"bath_sampoo-%d-ani01.png", "bath_sampoo-%d-ani02.png",
                                                         "bath_sampoo-%d-ani03.png"};
constexpr float kPourFrameSecs = 0.2f;
constexpr unsigned kPourTimes = 3;
constexpr float kBlobDelay = 0.7f, kBlobWait = 0.4f, kBlobFadeSecs = 0.4f;
constexpr reef::Vec2 kBlobBurstAt{440, 678};  // raw
constexpr float kRubPromptAfterPour = 4.0f;

// Rubbing: the blob's rectangle (from its position) against a small square
// round the finger, all raw.
constexpr float kBlobRectLeft = 10, kBlobRectDown = 90, kBlobRectSize = 100;
constexpr float kFingerHalf = 5;
constexpr std::uint8_t kBlobRubbable = 51;  // at least this opaque to take a stroke
constexpr std::uint8_t kBlobSpent = 50;     // below this the foam is complete
constexpr int kFoamStep = 4;                // blob down, foam parts up, per hit
constexpr double kOpacityPerPercent = 2.55;
constexpr reef::Vec2 kHairBurstAt{440, 640};  // raw
constexpr float kProgressResetAfterHair = 0.1f;
constexpr float kShowerPromptAfter = 1.0f;

// Letting the shampoo go: home at ((I5_Width + step * i + base) * ScaleX, y * ScaleY).
constexpr float kShampooHomeStep = 60, kShampooHomeBase = 790, kShampooHomeY = 620;
constexpr float kReturnAfterPour = 2.25f;
constexpr float kReturnTiltSecs = 0.1f;
constexpr float kReturnSecs = 0.5f;
constexpr float kReturnFadeSecs = 0.01f;
constexpr float kParkSecs = 0.1f, kCapParkSecs = 0.01f;
constexpr float kIconBackAfterPour = 2.84f;
constexpr float kIconBack = 0.49f;

// ---- soap
constexpr const char* kSoapInHandPattern = "bath_use_soap0%d.png";  // 1..3
constexpr float kSoapLift = 70;     // x ScaleY above the finger
constexpr float kStrokeLength = 50;  // design points from the last counted point
constexpr int kStrokesPerFoam = 3;   // every third counted stroke foams
constexpr float kSoapStep = 5;       // percent per application
constexpr float kSoapFull = 95;      // percent
constexpr int kBodyFoamStep = 51;
constexpr std::uint8_t kBodyFoamLastFull = 250;  // body foam 4 this opaque: complete
constexpr std::uint8_t kBodyFoamFull = 251;      // move on to the next body foam
constexpr int kSoapAreaFoam = 3;                 // body foam 3's box is where soap works
constexpr float kSoapRubEvery = 1.0f;
constexpr float kProgressResetAfterSoap = 1.0f;
// Soap home: ((I5_Width + step * i + base) * ScaleX, y * ScaleY) when let go,
// (I5_Width + base * ScaleX + step * i, y * ScaleY) when the foam completes.
constexpr float kSoapHomeStep = 75, kSoapHomeBase = 755, kSoapHomeY = 335;
// Shampoo waits for body foam 1 to be this clear.
constexpr std::uint8_t kBodyClear = 4;

// ---- towel
constexpr float kTowelLift = 60;  // x ScaleY above the finger
constexpr float kTowelRubEvery = 0.7f;
constexpr float kShampooRubEvery = 0.7f;

// ---- sounds of the tools
constexpr const char* kButtonSound = "Other button.mp3";
constexpr const char* kPickSound = "common pick.mp3";
constexpr const char* kShampooRubSound = "shampoo rub.mp3";
constexpr const char* kSoapRubSound = "soap rub.mp3";
constexpr const char* kTowelSound = "towel.mp3";

// ---- the 50 hair-foam parts (design points, part 0 first)
constexpr float kFoamPartScale = 0.8f, kFoamPartSwell = 0.9f, kFoamPartStep = 0.5f;  // x ScaleMean
constexpr float kFoamPartTurn = 50;  // degrees; odd parts turn the other way first
constexpr const char* kFoamPartImage = "Bath_bubble_part.png";
constexpr int kFoamPartZ = 15;
constexpr std::array<reef::Vec2, 50> kHairFoam{{
    {431, 521}, {421, 535}, {439, 538}, {438, 542}, {427, 548}, {414, 556}, {439, 555}, {426, 566}, {413, 573},
    {435, 572}, {437, 586}, {428, 585}, {415, 583}, {416, 600}, {426, 594}, {440, 595}, {429, 610}, {414, 610},
    {412, 625}, {424, 625}, {418, 638}, {422, 658}, {425, 668}, {437, 670}, {430, 680}, {445, 692}, {445, 684},
    {444, 673}, {455, 677}, {451, 686}, {451, 695}, {457, 693}, {461, 679}, {477, 681}, {486, 673}, {479, 663},
    {491, 656}, {488, 645}, {490, 634}, {495, 629}, {482, 618}, {473, 607}, {470, 693}, {499, 651}, {409, 648},
    {432, 691}, {490, 614}, {485, 605}, {496, 669}, {433, 603},
}};

}  // namespace bath
