// The princess's face: blink, and eyes that follow the finger.
#include "game/activities/spa/princess_phase3.h"
#include "game/activities/spa/spa_scene_table.h"

using namespace reef;

void Princess_Phase3::eye_animation_girl() {
    static const auto frames = face::blinkFrames(spa::kLidFrame, face::kBlinkHoldingShut);
    face::playFrames(p_.lids, frames, spa::kBlinkDelay);
}

// The head layer shares the screen layer's space, so the touch point is used
// as it is.
void Princess_Phase3::charEyeRotateStart(Vec2 point) { eyes_.follow(point); }

void Princess_Phase3::charEyeRotateStop() { eyes_.goHome(); }
