#pragma once
// The shared pieces of a character's face: blink and expression frames,
// eyes that follow the finger, breathing. Each screen keeps its own
// operations (charEyeBlink, fun_eyeRotateStart, ...) and constants and
// calls these with its own sprites.
#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/sprite.h"

namespace face {

// Frame files from a pattern holding one %d, in the given order.
std::vector<std::string> frames(const char* pattern, std::initializer_list<int> order);
// A blink: the lids close and open again. The pool's and the spa's
// princess hold the closed frame twice.
inline constexpr std::array<int, 7> kBlink{1, 2, 3, 4, 3, 2, 1};
inline constexpr std::array<int, 8> kBlinkHoldingShut{1, 2, 3, 4, 4, 3, 2, 1};
// The blink's frame files from a pattern holding one %d. Screens keep the
// result in a static: a blink then allocates nothing.
std::vector<std::string> blinkFrames(const char* pattern, std::span<const int> order = kBlink);
// Runs the frames once on the sprite; the last one stays.
void playFrames(reef::Sprite* sprite, const std::vector<std::string>& files, float delay);
// A one-frame animation: shows the file for `delay` seconds (and after).
void showFrame(reef::Sprite* sprite, const std::string& file, float delay = 0.1f);

// The title's and the party's boy: his lids are normally transparent and
// blink 2.09 s after the princess.
void boyBlink(reef::Sprite* boyLids);

// Eyes that follow a point by a small factor and go home on release.
struct Eyes {
    reef::Node* left = nullptr;
    reef::Node* right = nullptr;
    reef::Vec2 homeLeft, homeRight;
    float factor = 0;
    // Call right after placing the eyeballs.
    void saveHomes();
    // p is in the eyeballs' parent space.
    void follow(reef::Vec2 p);
    void goHome();
};

// Bath: forever [scale to 1.01 in 1.0 s, scale to 1.0 in 1.5 s].
void bathBreathing(reef::Node* body);
// Pool: stop all actions, back to (0, 0), then forever a small rise and
// swell in 2 s and back in 3 s.
void poolBreathing(reef::Node* node);

}  // namespace face
