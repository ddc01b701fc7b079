/*
 * Animates faces and bodies: frame sequences, pupils that lean towards a point, and endless
 * breathing loops. Frame file names are built from a numbered pattern and played by Animate.
 * Eyes::saveHomes must run before follow or goHome, because both work from the stored positions.
 * Null sprites and nodes are skipped.
 */
#include "game/common/face_rig.h"

#include <cstdio>

#include "engine/actions/containers.h"
#include "engine/actions/intervals.h"
#include "game/frame/scale.h"
#include "game/common/file_names.h"

using namespace reef;

namespace face {

std::vector<std::string> frames(const char* pattern, std::initializer_list<int> order) {
    std::vector<std::string> out;
    out.reserve(order.size());
    // The order is kept and numbers may repeat, so {1, 2, 1} gives three names, the first and last
    // alike.
    for (int i : order) out.push_back(numberedFile(pattern, i));
    return out;
}

std::vector<std::string> blinkFrames(const char* pattern, std::span<const int> order) {
    std::vector<std::string> out;
    out.reserve(order.size());
    for (int i : order) out.push_back(numberedFile(pattern, i));
    return out;
}

void playFrames(Sprite* sprite, const std::vector<std::string>& files, float delay) {
    if (sprite) sprite->runAction(Animate::create(files, delay));
}

void showFrame(Sprite* sprite, const std::string& file, float delay) { playFrames(sprite, {file}, delay); }

void boyBlink(Sprite* boyLids) {
    if (!boyLids) return;
    static const auto lids = blinkFrames("P4B_boy_eye_ani_%d_03.png");
    // One blink: a wait, a near-instant fade in, the frames, then a fade to 0 so that the lids
    // stop covering the eyes. It does not repeat by itself.
    boyLids->runAction(Sequence::create({DelayTime::create(2.09), FadeTo::create(0.01, 255), Animate::create(lids, 0.1),
                                         FadeTo::create(0.01, 0)}));
}

void Eyes::saveHomes() {
    if (left) homeLeft = left->getPosition();
    if (right) homeRight = right->getPosition();
}

void Eyes::follow(Vec2 p) {
    // No clamp and no easing: the small factor keeps the pupils near home.
    if (left) left->setPosition(homeLeft + (p - homeLeft) * factor);
    // Measured from home and not from the current place, so repeated calls do not drift. With home
    // x 100, p.x 300 and factor 0.05 the pupil sits at 110.
    if (right) right->setPosition(homeRight + (p - homeRight) * factor);
}

void Eyes::goHome() {
    for (auto [eye, home] : {std::pair{left, homeLeft}, std::pair{right, homeRight}}) {
        if (!eye) continue;
        // An earlier move still running would pull the eye elsewhere while this one brings it
        // home.
        eye->stopAllActions();
        eye->runAction(MoveTo::create(0.2, home));
    }
}

void bathBreathing(Node* body) {
    if (!body) return;
    // The targets are absolute, so each cycle of 2.5 ends at scale 1 whatever the body's scale was
    // before.
    body->runAction(RepeatForever::create(Sequence::create({ScaleTo::create(1.0, 1.01f), ScaleTo::create(1.5, 1.0f)})));
}

void poolBreathing(Node* node) {
    if (!node) return;
    // MoveBy is relative, so a restart in mid-breath would keep the leftover offset. Stopping the
    // old loop and going back to the origin prevents that.
    node->stopAllActions();
    node->setPosition(0, 0);
    const Vec2 up = designPoint(0, 1);
    // Up over 2, down over 3: the two moves cancel out, so each cycle ends where it began.
    node->runAction(RepeatForever::create(Sequence::create({
        Spawn::create({MoveBy::create(2.0, up), ScaleTo::create(2.0, 1.007f, 1.005f)}),
        Spawn::create({MoveBy::create(3.0, Vec2(-up.x, -up.y)), ScaleTo::create(3.0, 1.0f, 1.0f)}),
    })));
}

}  // namespace face
