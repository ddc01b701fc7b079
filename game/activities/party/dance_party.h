#pragma once
// Level 4: the princess in her tub, a boy beside her, and four buttons
// that start four short party scenes (a toast, a party horn, balloons and
// a dance to the radio). Each scene counts once; after all four the star
// burst plays and the settings panel's level button pulses.
#include <array>

#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "game/frame/screen_layer.h"
#include "game/common/face_rig.h"
#include "game/activities/party/party_tables.h"

class SettingPanel;

class DanceParty : public ScreenLayer {
public:
    std::string invariantProblem() const override;
    void reportScreenState(reef::StateReport& r) const override;
    static reef::Ptr<reef::Scene> createScene();
    bool init() override;
    // The back key never does anything here.
    void EnabledKeyBack() override {}

    // Timers and callbacks.
    void charEyeBlink();
    void setTouchON();
    void indication_all();
    void activityDrinking();
    void activityPow();
    void activityBallon();
    void activityDance();
    void soundCheers();
    void soundAirPow();
    void soundBalloonPop();
    void stopRadioParticle();

    // What the party keeps: its state and the parts its scenes work on (the
    // nodes its table's rows name by handle; the tree owns them). Private;
    // tests reach them through party_internal.h.
    struct State {
        bool touchOn = false;  // the buttons take taps
        bool drinkTapped = false, hornTapped = false, balloonTapped = false, danceTapped = false;
        int doneCount = 0;  // distinct scenes finished
        bool drinkDone = false, hornDone = false, balloonDone = false, danceDone = false;
        unsigned radioEffectId = 0;  // the playing radio music, 0 for none
    };
    struct Parts {
        // By the table's handles; the rows fill it as they are built.
        std::array<reef::Node*, static_cast<std::size_t>(party::Handle::Count)> byHandle{};

        reef::Node* node(party::Handle h) const { return byHandle[static_cast<std::size_t>(h)]; }
        reef::Sprite* sprite(party::Handle h) const;
        reef::Sprite* partyHost() const { return sprite(party::Handle::PartyHost); }
        reef::Sprite* handIndicator() const { return sprite(party::Handle::HandIndicator); }
        reef::Sprite* girlHand() const { return sprite(party::Handle::GirlHand); }
        reef::Sprite* boyHand() const { return sprite(party::Handle::BoyHand); }
        reef::Sprite* drinkButton() const { return sprite(party::Handle::DrinkButton); }
        reef::Sprite* hornButton() const { return sprite(party::Handle::HornButton); }
        reef::Sprite* balloonButton() const { return sprite(party::Handle::BalloonButton); }
        reef::Sprite* radioButton() const { return sprite(party::Handle::RadioButton); }
        reef::ParticleSystem* radioParticle() const;
        reef::Sprite* discoLight() const { return sprite(party::Handle::DiscoLight); }
        reef::Sprite* balloonRope() const { return sprite(party::Handle::BalloonRope); }
        reef::Node* boyFaceLayer() const { return node(party::Handle::BoyFace); }
        SettingPanel* settingPanel() const;
    };

protected:
    bool onTouchBegan(reef::Touch* t, reef::Event* e) override;
    void onTouchMoved(reef::Touch* t, reef::Event* e) override;
    void onTouchEnded(reef::Touch* t, reef::Event* e) override;

private:
    // Building (party_scenery.cpp).
    void buildScenery(int fromRow, int toRow);
    void buildElement(const party::Element& e);
    // The nodes the rows hang from, in the order of layout::In.
    std::array<reef::Node*, 3> parents();

    // Scenes (party_activities.cpp).
    void runActivity(party::Activity a);
    void startBalloonProps();
    void startDanceProps();
    void endStep(party::Activity a);

    // Flow.
    void startActivity(party::Activity a);
    bool& tappedFlag(party::Activity a);
    bool& doneFlag(party::Activity a);
    void countActivity(party::Activity a);
    void completionReward();

    friend struct PartyInternals;
    State s_;
    Parts p_;
    face::Eyes girlEyes_, boyEyes_;
};
