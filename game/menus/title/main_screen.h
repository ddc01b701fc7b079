#pragma once
// The home screen: the princess and the boy by the pool, the falling title
// that says the game's name, Play, the radio, the music and voice
// switches, the privacy link and the more-apps corner.
#include "engine/scene/label.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "game/frame/screen_layer.h"
#include "game/menus/title/title_layout.h"

class MoreAppBTNCommon;

class MainScreen : public ScreenLayer {
public:
    void reportScreenState(reef::StateReport& r) const override;
    static reef::Ptr<reef::Scene> createScene();
    bool init() override;

    // Both characters blink; the boy follows 2.09 s later.
    void charEyeBlink();

    reef::Sprite* busyNode() const { return busy_; }
    reef::Sprite* playButton() const { return play_; }
    reef::Sprite* radio() const { return radio_; }
    reef::Sprite* titleSprite() const { return title_; }
    reef::ParticleSystem* radioParticle() const { return radioParticle_; }
    reef::Sprite* soundButton() const { return sound_; }
    reef::Sprite* voiceButton() const { return voice_; }
    reef::Label* privacyLabel() const { return privacy_; }
    reef::Sprite* girlLids() const { return girlLids_; }
    reef::Sprite* boyLids() const { return boyLids_; }
    MoreAppBTNCommon* moreApps() const { return moreApps_; }
    bool isRadioOn() const { return radioOn_; }
    bool isPlayTaken() const { return playTaken_; }

protected:
    bool onTouchBegan(reef::Touch* touch, reef::Event* event) override;
    void onTouchMoved(reef::Touch* touch, reef::Event* event) override;
    void onTouchEnded(reef::Touch* touch, reef::Event* event) override;
    void onKeyReleased(reef::KeyCode key, reef::Event* event) override;

private:
    // title_scenery.cpp
    void buildRow(const title::Row& row);
    void dropTitle();
    void buildPrivacyAndMoreApps();

    // title_touch.cpp
    void titleVoice();
    void onPlay();
    void goToLevelSelection();
    void onRadio();
    void onSound();
    void onVoice();
    void onTitle();

    reef::Sprite* busy_ = nullptr;
    reef::Layer* girlFace_ = nullptr;
    reef::Layer* boyFace_ = nullptr;
    reef::Sprite* girlLids_ = nullptr;
    reef::Sprite* boyLids_ = nullptr;
    reef::Sprite* play_ = nullptr;
    reef::Sprite* radio_ = nullptr;
    reef::Sprite* title_ = nullptr;
    reef::ParticleSystem* radioParticle_ = nullptr;
    reef::Sprite* sound_ = nullptr;
    reef::Sprite* voice_ = nullptr;
    reef::Label* privacy_ = nullptr;
    MoreAppBTNCommon* moreApps_ = nullptr;
    bool radioOn_ = true;
    // Play leads on once per title screen.
    bool playTaken_ = false;
};
