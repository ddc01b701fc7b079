#pragma once
// The home screen: the princess and the boy by the pool, the falling title
// that says the game's name, Play, the radio, the music and voice
// switches, the privacy link and the more-apps corner.
#include <array>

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

    // What the title keeps: the parts of its scene it works on (the tree owns
    // them) and its two switches. Private; tests reach them through
    // title_internal.h.
    struct Parts {
        reef::Sprite* busy = nullptr;
        reef::Layer* girlFace = nullptr;
        reef::Layer* boyFace = nullptr;
        reef::Sprite* girlLids = nullptr;
        reef::Sprite* boyLids = nullptr;
        reef::Sprite* play = nullptr;
        reef::Sprite* radio = nullptr;
        reef::Sprite* title = nullptr;
        reef::ParticleSystem* radioParticle = nullptr;
        reef::Sprite* sound = nullptr;
        reef::Sprite* voice = nullptr;
        reef::Label* privacy = nullptr;
        MoreAppBTNCommon* moreApps = nullptr;
    };
    struct State {
        bool radioOn = true;
        // Play leads on once per title screen.
        bool playTaken = false;
    };

protected:
    bool onTouchBegan(reef::Touch* touch, reef::Event* event) override;
    void onTouchMoved(reef::Touch* touch, reef::Event* event) override;
    void onTouchEnded(reef::Touch* touch, reef::Event* event) override;
    void onKeyReleased(reef::KeyCode key, reef::Event* event) override;

private:
    // title_scenery.cpp
    void buildRow(const title::Row& row);
    // The nodes the rows hang from, in the order of layout::In.
    std::array<reef::Node*, 3> parents();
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

    friend struct TitleInternals;
    Parts p_;
    State s_;
};
