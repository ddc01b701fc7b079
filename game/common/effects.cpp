/*
 * Shared helpers for sounds, button feedback, particle bursts and the making of sprites and
 * labels. The two button animations end at the base scale given by ScaleX and ScaleY or by
 * ScaleMean, so tapping again and again does not make a node grow or shrink.
 */
#include "game/common/effects.h"

#include "engine/actions/containers.h"
#include "engine/actions/eases.h"
#include "engine/actions/intervals.h"
#include "engine/audio/audio.h"
#include "engine/scene/particle_system.h"
#include "game/frame/scale.h"

using namespace reef;

unsigned playEffect(std::string_view file) { return AudioEngine::get().playEffect(file, false, 1.0f, 0.0f, 1.0f); }

void BouncingJelly(Node* sprite, float step, float delay) {
    if (!sprite) return;
    const double sx = ScaleX(), sy = ScaleY();
    // Absolute targets: the bounce ends at the base scale from anywhere.
    sprite->runAction(Sequence::create({DelayTime::create(delay),
                                        ScaleTo::create(step, float(1.2 * sx), float(0.9 * sy)),
                                        ScaleTo::create(step, float(0.85 * sx), float(1.0 * sy)),
                                        ScaleTo::create(step, float(sx), float(sy))}));
}

void TapEffect(Node* node) {
    if (!node) return;
    const double m = ScaleMean();
    // Both targets are uniform, so a node scaled differently in x and y ends with ScaleMean on
    // both axes.
    Ptr<Sequence> pulse = Sequence::create({ScaleTo::create(0.2, float(1.1 * m)), ScaleTo::create(0.2, float(m))});
    pulse->setTag(555);
    node->runAction(EaseBackOut(pulse));
}

// Without a parent there is neither a burst nor a sound. The particle system removes itself when
// it finishes, so callers get no handle to clean up.
static void burst(Node* parent, const char* plist, int z, Vec2 pos, const char* sound) {
    if (!parent) return;
    Ptr<ParticleSystem> p = ParticleSystem::create(plist);
    parent->addChild(p.get(), z);
    p->setAutoRemoveOnFinish(true);
    p->setPosition(pos);
    playEffect(sound);
}

void AddParticle(Node* parent, Vec2 position) {
    burst(parent, "ToolApplyParticle.plist", 10000, position, "ToolApplyParticle.mp3");
}

void AddPhaseCompletedParticle(Node* parent) {
    burst(parent, "ViewCmplt_StarParticle.plist", 100, {512, 0}, "ViewCmplt_StarParticle.mp3");
}

Sprite* createSprite(Node* parent, std::string_view file, Vec2 position, int z) {
    Ptr<Sprite> s = Sprite::create(file);
    s->setPosition(position);
    // Only a direct child of a layer takes the base scale. Under a sprite that is already scaled
    // it would apply twice: 0.5 inside 0.5 would draw at 0.25.
    if (parent && parent->isLayer()) s->setScale(float(ScaleX()), float(ScaleY()));
    if (parent) parent->addChild(s.get(), z);
    return s.get();
}

Label* createLabelSystem(Node* parent, std::string_view text, std::string_view font, float x, float y, float size,
                         Color3B colour, int tag) {
    Ptr<Label> l = Label::createWithSystemFont(text, font, size);
    // The position marks a point 70 percent up the text, so a label 100 high, before scaling,
    // reaches 70 below y and 30 above it.
    l->setAnchorPoint({0.5f, 0.7f});
    l->setPosition(x, y);
    l->setScale(float(ScaleX()), float(ScaleY()));
    l->setTag(tag);
    l->setColor(colour);
    l->setTextColor({colour.r, colour.g, colour.b, 255});
    if (parent) parent->addChild(l.get(), 1);
    return l.get();
}
