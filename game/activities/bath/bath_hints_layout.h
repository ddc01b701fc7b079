#pragma once
// The hints and voices as data: the hint hand's prompts, the tool hand's
// suggestions, and the spoken lines with how long each holds the voice.
// bath_hints.cpp reads these.
#include <array>

#include "engine/core/math.h"

namespace bath {

// ---- the hint hand, one prompt per hint step (design points)
// The steps keep their numbers: the prompts below are numbered by them.
enum class HintStep { Tap = 1, RubShampoo = 2, Shower = 3, Towel = 4, ToolHand = 5, RubSoap = 6 };
// How far the hints have gone; a later level never gives way to an earlier one.
enum class HintLevel { None = 0, Shampoo = 1, Shower = 2, Towel = 3 };

enum class Motion {
    None,     // nothing is shown
    Bob,      // forever: move to `to` in `secs`, move to `back` in `secs`
    Travel,   // forever: move to `to` in `secs`, then jump back to the start
};
struct Prompt {
    HintStep step;
    const char* voice;  // nullptr: silent
    bool onlyWhileTubEmpty;
    reef::Vec2 start;
    float rotation;
    Motion motion;
    reef::Vec2 to, back;
    float secs;
};
constexpr std::array<Prompt, 6> kPrompts{{
    // open or close the tap
    {HintStep::Tap, "fill the tub with water.mp3", true, {650, 470}, 180, Motion::Bob, {650, 470}, {650, 480}, 0.5f},
    // rub the shampoo in
    {HintStep::RubShampoo, nullptr, false, {470, 650}, -25, Motion::Bob, {483, 657}, {470, 650}, 0.5f},
    // use the shower
    {HintStep::Shower, "shower please.mp3", false, {345, 730}, 90, Motion::Bob, {345, 730}, {350, 730}, 0.5f},
    // use the towel: from the towel icon to the body, again and again
    {HintStep::Towel, "towel please.mp3", false, {100, 450}, 180, Motion::Travel, {460, 510}, {}, 1.5f},
    // the tool hand's turn
    {HintStep::ToolHand, nullptr, false, {}, 0, Motion::None, {}, {}, 0},
    // rub the soap
    {HintStep::RubSoap, nullptr, false, {463, 475}, -25, Motion::Bob, {463, 355}, {463, 475}, 0.5f},
}};

// Hiding the hint hand fully parks it here (design) with rotation 0 and
// opacity 0; hiding a hand parks it at kParkedFar (raw).
constexpr reef::Vec2 kHintHandAway{10000, 10000};

// ---- the tool hand's suggestions (raw offsets from the icon)
constexpr reef::Vec2 kShampooHintFrom{20, 20};  // below-left of bottle 1
constexpr reef::Vec2 kShampooHintTo{448, 648};  // the head
constexpr float kToolHintTravelSecs = 1.0f;
constexpr reef::Vec2 kUnderIcon{0, 50};
constexpr reef::Vec2 kSoapHintTo{0, 300};  // above the body's position
constexpr float kToolHintSmall = 0.4f, kToolHintBig = 0.5f, kToolHintPulseSecs = 0.5f;

// ---- tool voice lines: chosen by a random 32-bit value
struct VoiceLine {
    const char* file;
    float hold;  // seconds before another tool line may start
};
// Indexed by r mod 3.
constexpr std::array<VoiceLine, 3> kFlowerLines{{
    {"hey the fragrance of flowers are awesome.mp3", 2.8f},
    {"this flowers are very beautiful.mp3", 2.45f},
    {"good 1.mp3", 1.5f},
}};
constexpr std::array<VoiceLine, 3> kBubbleLines{{
    {"wow this bubbles looks so cute.mp3", 3.3f},
    {"i love that color and fragrance.mp3", 2.3f},
    {"that's a great 1.mp3", 1.55f},
}};
constexpr std::array<VoiceLine, 3> kSoapLines{{
    {"the soap is so nice.mp3", 2.05f},
    {"this soap is awesome.mp3", 1.95f},
    {"wow that's my favorite soap.mp3", 2.85f},
}};
// Indexed by r mod 2.
constexpr std::array<VoiceLine, 2> kShampooLines{{
    {"hey i love that shampoo.mp3", 2.25f},
    {"the shampoo is very nice.mp3", 2.2f},
}};

constexpr const char* kPourSound = "shampoo pour.mp3";

}  // namespace bath
