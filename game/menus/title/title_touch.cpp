// The title screen's taps and back key, in the order they are tested.
#include "engine/actions/containers.h"
#include "engine/actions/instants.h"
#include "engine/actions/intervals.h"
#include "engine/audio/audio.h"
#include "engine/director/director.h"
#include "engine/platform/url_opener.h"
#include "game/frame/globals.h"
#include "game/frame/screen_table.h"
#include "game/bridge/demo_class.h"
#include "game/common/effects.h"
#include "game/menus/title/main_screen.h"
#include "game/menus/title/title_layout.h"

#ifndef LAGOONETTA_PRIVACY_URL
#define LAGOONETTA_PRIVACY_URL ""
#endif

using namespace reef;
using namespace title;

namespace {
bool hit(Node* n, Vec2 p) { return n && n->getBoundingBox().containsPoint(p); }
}  // namespace

bool MainScreen::onTouchBegan(Touch* touch, Event*) {
    const Vec2 p = touchPoint(touch);
    // The link opens and the tap goes on to whatever lies under it.
    if (hit(privacy_, p)) openURL(LAGOONETTA_PRIVACY_URL);

    if (hit(play_, p)) {
        onPlay();
        return true;
    }
    if (hit(radio_, p)) {
        onRadio();
        return true;
    }
    if (hit(sound_, p)) {
        onSound();
        return true;
    }
    if (hit(voice_, p)) {
        onVoice();
        return true;
    }
    // The title speaks again only once the last voice has had its time.
    if (hit(title_, p) && busy_ && busy_->getNumberOfRunningActions() == 0) onTitle();
    return true;
}

void MainScreen::onTouchMoved(Touch* touch, Event*) { touchPoint(touch); }
void MainScreen::onTouchEnded(Touch* touch, Event*) { touchPoint(touch); }

void MainScreen::onKeyReleased(KeyCode key, Event*) {
    // The host takes over from the title; with none to take it, the game ends.
    if (key == KeyCode::Back && !demoClass::getInstance()) Director::getInstance()->end();
}

void MainScreen::titleVoice() {
    playEffect(kTitleVoice);
    if (busy_) busy_->runAction(DelayTime::create(kTitleVoiceHold));
}

void MainScreen::onPlay() {
    // One way out per title screen: a second tap during the wait or the fade
    // would build a second level selection.
    if (playTaken_) return;
    playTaken_ = true;
    DisableKeyBack();
    AudioEngine::get().stopAllEffects();
    View_No = 1;
    BouncingJelly(play_, 0.2f, 0);
    playEffect(kPlayClick);
    AddParticle(this, play_->getPosition());
    if (busy_)
        busy_->runAction(
            Sequence::create({DelayTime::create(kPlayDelay), CallFunc::create([this] { goToLevelSelection(); })}));
}

void MainScreen::goToLevelSelection() {
    double fade = kFade;
    if (isshowFullAdAtLevelScreenFromService) {
        demoClass::ShowFullScreenAd();
        fade = kFadeAfterAd;
    }
    Ptr<Scene> next = createScreenScene(ScreenId::LevelSelection);
    if (next) Director::getInstance()->replaceSceneWithFade(next.get(), float(fade));
}

void MainScreen::onRadio() {
    playEffect(kClick);
    BouncingJelly(radio_, 0.2f, 0);
    radioOn_ = !radioOn_;
    if (radioParticle_) radioParticle_->setVisible(radioOn_);
}

void MainScreen::onSound() {
    playEffect(kClick);
    BouncingJelly(sound_, 0.2f, 0);
    // Off only silences the music; it keeps playing underneath.
    if (music == 1) {
        music = 0;
        sound_->setTexture(kSoundOff);
        AudioEngine::get().setBackgroundMusicVolume(kMusicOff);
    } else {
        music = 1;
        sound_->setTexture(kSoundOn);
        AudioEngine::get().setBackgroundMusicVolume(kMusicOn);
    }
}

void MainScreen::onVoice() {
    playEffect(kClick);
    BouncingJelly(voice_, 0.2f, 0);
    if (effects == 1) {
        effects = 0;
        voice_->setTexture(kVocalOff);
        AudioEngine::get().setEffectsVolume(kEffectsOff);
    } else {
        effects = 1;
        voice_->setTexture(kVocalOn);
        AudioEngine::get().setEffectsVolume(kEffectsOn);
    }
}

void MainScreen::onTitle() {
    playEffect(kClick);
    AudioEngine::get().stopAllEffects();
    busy_->runAction(DelayTime::create(kTitleVoiceHold));
    playEffect(kTitleVoice);
    title_->setOpacity(kTitleSpeaking);
    // A hop on the spot and three quick turns; the pulse takes the scale back after.
    Sprite* t = title_;
    title_->runAction(Spawn::create({
        JumpTo::create(kTitleHop, title_->getPosition(), kTitleHopHeight, 1),
        Sequence::create({ScaleTo::create(kTitleFlipStep, -1.0f, 1.0f), ScaleTo::create(kTitleFlipStep, 1.0f, 1.0f),
                          ScaleTo::create(kTitleFlipStep, -1.0f, 1.0f), CallFunc::create([t] { t->setOpacity(255); })}),
    }));
}
