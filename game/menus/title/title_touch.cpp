// The title screen's taps and back key, in the order they are tested.
#include "engine/actions/containers.h"
#include "engine/actions/instants.h"
#include "engine/actions/intervals.h"
#include "engine/audio/audio.h"
#include "engine/director/director.h"
#include "engine/platform/url_opener.h"
#include "game/frame/globals.h"
#include "game/frame/screen_images.h"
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
    if (hit(p_.privacy, p)) openURL(LAGOONETTA_PRIVACY_URL);

    if (hit(p_.play, p)) {
        onPlay();
        return true;
    }
    if (hit(p_.radio, p)) {
        onRadio();
        return true;
    }
    if (hit(p_.sound, p)) {
        onSound();
        return true;
    }
    if (hit(p_.voice, p)) {
        onVoice();
        return true;
    }
    // The title speaks again only once the last voice has had its time.
    if (hit(p_.title, p) && p_.busy && p_.busy->getNumberOfRunningActions() == 0) onTitle();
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
    if (p_.busy) p_.busy->runAction(DelayTime::create(kTitleVoiceHold));
}

void MainScreen::onPlay() {
    // One way out per title screen: a second tap during the wait or the fade
    // would build a second level selection.
    if (s_.playTaken) return;
    s_.playTaken = true;
    prepareImagesFor(ScreenId::LevelSelection);  // decoded during the wait
    DisableKeyBack();
    AudioEngine::get().stopAllEffects();
    View_No = 1;
    BouncingJelly(p_.play, 0.2f, 0);
    playEffect(kPlayClick);
    AddParticle(this, p_.play->getPosition());
    if (p_.busy)
        p_.busy->runAction(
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
    BouncingJelly(p_.radio, 0.2f, 0);
    s_.radioOn = !s_.radioOn;
    if (p_.radioParticle) p_.radioParticle->setVisible(s_.radioOn);
}

void MainScreen::onSound() {
    playEffect(kClick);
    BouncingJelly(p_.sound, 0.2f, 0);
    // Off only silences the music; it keeps playing underneath.
    if (music == 1) {
        music = 0;
        p_.sound->setTexture(kSoundOff);
        AudioEngine::get().setBackgroundMusicVolume(kMusicOff);
    } else {
        music = 1;
        p_.sound->setTexture(kSoundOn);
        AudioEngine::get().setBackgroundMusicVolume(kMusicOn);
    }
}

void MainScreen::onVoice() {
    playEffect(kClick);
    BouncingJelly(p_.voice, 0.2f, 0);
    if (effects == 1) {
        effects = 0;
        p_.voice->setTexture(kVocalOff);
        AudioEngine::get().setEffectsVolume(kEffectsOff);
    } else {
        effects = 1;
        p_.voice->setTexture(kVocalOn);
        AudioEngine::get().setEffectsVolume(kEffectsOn);
    }
}

void MainScreen::onTitle() {
    playEffect(kClick);
    AudioEngine::get().stopAllEffects();
    p_.busy->runAction(DelayTime::create(kTitleVoiceHold));
    playEffect(kTitleVoice);
    p_.title->setOpacity(kTitleSpeaking);
    // A hop on the spot and three quick turns; the pulse takes the scale back after.
    Sprite* t = p_.title;
    p_.title->runAction(Spawn::create({
        JumpTo::create(kTitleHop, p_.title->getPosition(), kTitleHopHeight, 1),
        Sequence::create({ScaleTo::create(kTitleFlipStep, -1.0f, 1.0f), ScaleTo::create(kTitleFlipStep, 1.0f, 1.0f),
                          ScaleTo::create(kTitleFlipStep, -1.0f, 1.0f), CallFunc::create([t] { t->setOpacity(255); })}),
    }));
}
