#pragma once
// Button feedback, bursts and the sprite and label helpers every screen
// uses, so buttons and completions feel alike everywhere.
#include <string_view>

#include "engine/scene/label.h"
#include "engine/scene/sprite.h"

// Plays a sound effect once, at pitch 1, centred, full gain.
unsigned playEffect(std::string_view file);

void BouncingJelly(reef::Node* sprite, float step, float delay);
void TapEffect(reef::Node* node);
void AddParticle(reef::Node* parent, reef::Vec2 position);
void AddPhaseCompletedParticle(reef::Node* parent);
reef::Sprite* createSprite(reef::Node* parent, std::string_view file, reef::Vec2 position, int z);
reef::Label* createLabelSystem(reef::Node* parent, std::string_view text, std::string_view font, float x, float y,
                               float size, reef::Color3B colour, int tag);
