// The party's screen: build, the buttons with their lock, the hint hand
// and the completion.
#include "game/activities/party/dance_party.h"

#include "engine/actions/containers.h"
#include "engine/actions/instants.h"
#include "engine/actions/intervals.h"
#include "game/frame/globals.h"
#include "game/frame/screen_table.h"
#include "game/bridge/demo_class.h"
#include "game/bridge/google_analytics.h"
#include "game/common/effects.h"
#include "game/menus/panel/setting_panel.h"

using namespace reef;
using namespace party;

// Builds the party from its table, then turns taps into scenes. A tap on a button marks its scene
// as tapped, parks the hint hand, closes the touch gate and starts the scene, while a timer
// reopens the gate. The scene's end step comes back to indication_all and countActivity. The
// tapped flags steer the hint and the done flags the count, so a scene moves the hint from its tap
// but counts only at its end. Nodes are looked up by handle, so the scenery has to stand before
// they are used.
Ptr<Scene> DanceParty::createScene() { return createScreenSceneOf<DanceParty>(ScreenId::Party); }

bool DanceParty::init() {
    if (!begin(ScreenId::Party)) return false;
    announce();
    GoogleAnalytics::sendScreen(kAnalyticsName);
    demoClass::AISPromotion_ShowHomeScreenPopup(false);
    demoClass::AISPromotion_HideMoreButton();
    demoClass::AISPromotion_HideMoreButton();

    buildScenery(1, 2);
    s_.touchOn = true;
    buildScenery(3, 58);
    girlEyes_.left = p_.node(Handle::GirlEyeballL);
    girlEyes_.right = p_.node(Handle::GirlEyeballR);
    // Homes are saved only after both eyeballs are set, and those handles are filled by rows 19
    // and 20 of the build above.
    girlEyes_.saveHomes();
    boyEyes_.left = p_.node(Handle::BoyEyeballL);
    boyEyes_.right = p_.node(Handle::BoyEyeballR);
    boyEyes_.saveHomes();

    schedule("charEyeBlink", [this](float) { charEyeBlink(); }, kBlinkInterval);
    playEffect(kWelcomeVoice);
    wireInput();
    // Needs the hand from row 2 and the buttons from rows 46 to 49, so it comes after the whole
    // build.
    indication_all();
    return true;
}

Sprite* DanceParty::Parts::sprite(Handle h) const {
    // The handle is null until its row is built. The kind is checked before the static_cast, so a
    // wrong kind gives null too, and callers test for it.
    Node* n = node(h);
    return n && n->kind() == NodeKind::Sprite ? static_cast<Sprite*>(n) : nullptr;
}

ParticleSystem* DanceParty::Parts::radioParticle() const {
    Node* n = node(Handle::RadioParticle);
    return n && n->kind() == NodeKind::Particles ? static_cast<ParticleSystem*>(n) : nullptr;
}

SettingPanel* DanceParty::Parts::settingPanel() const {
    return dynamic_cast<SettingPanel*>(node(Handle::SettingPanel));
}

// ---------------------------------------------------------------- faces

void DanceParty::charEyeBlink() {
    // The frame list is made on the first blink and reused by later ones.
    static const auto lids = face::blinkFrames(kGirlLidFrames);
    face::playFrames(p_.sprite(Handle::GirlBlink), lids, kBlinkFrameDelay);
    face::boyBlink(p_.sprite(Handle::BoyBlink));
}

// ---------------------------------------------------------------- touches

bool DanceParty::onTouchBegan(Touch* t, Event*) {
    const Vec2 p = touchPoint(t);
    // With the gate shut the tap starts nothing, yet the answer is still true.
    if (!s_.touchOn) return true;
    // Every button is tested, even after one matched: buttons must not overlap.
    for (const ButtonRow& b : kButtons) {
        Node* button = p_.node(b.button);
        if (!button || !button->getBoundingBox().containsPoint(p)) continue;
        // Set at the tap, not at the end, so the hint skips this button when the end step asks for
        // the next one.
        tappedFlag(b.activity) = true;
        if (Sprite* hand = p_.handIndicator()) {
            hand->stopAllActions();
            hand->setPosition(kParked);
        }
        playEffect(kButtonClick);
        playEffect(b.voice);
        startActivity(b.activity);
        s_.touchOn = false;
        // The lock outlasts the scene: drinking takes 0.5 + 8 * 0.5 = 4.5 s against a lock of 5,
        // balloons 1 + 3 * 1 = 4 s against 4.1.
        scheduleOnce("setTouchON", [this](float) { setTouchON(); }, b.lock);
    }
    return true;
}

void DanceParty::onTouchMoved(Touch* t, Event*) { touchPoint(t); }

void DanceParty::onTouchEnded(Touch* t, Event*) {
    touchPoint(t);
    // The eyes here never leave home; this only keeps the rig's rule.
    girlEyes_.goHome();
    boyEyes_.goHome();
}

void DanceParty::setTouchON() { s_.touchOn = true; }

void DanceParty::startActivity(Activity a) {
    switch (a) {
        case Activity::Drink: activityDrinking(); break;
        case Activity::Horn: activityPow(); break;
        case Activity::Balloons: activityBallon(); break;
        case Activity::Dance: activityDance(); break;
    }
}

// Returns a reference, so callers can set the flag as well as read it. Dance leaves the switch and
// takes the final return.
bool& DanceParty::tappedFlag(Activity a) {
    switch (a) {
        case Activity::Drink: return s_.drinkTapped;
        case Activity::Horn: return s_.hornTapped;
        case Activity::Balloons: return s_.balloonTapped;
        case Activity::Dance: break;
    }
    return s_.danceTapped;
}

bool& DanceParty::doneFlag(Activity a) {
    switch (a) {
        case Activity::Drink: return s_.drinkDone;
        case Activity::Horn: return s_.hornDone;
        case Activity::Balloons: return s_.balloonDone;
        case Activity::Dance: break;
    }
    return s_.danceDone;
}

// ---------------------------------------------------------------- hint

void DanceParty::indication_all() {
    Sprite* hand = p_.handIndicator();
    if (!hand) return;
    hand->stopAllActions();
    const HintRow* next = nullptr;
    // The order of kHintOrder decides, not the order of taps: after drinking alone is tapped, the
    // hand still points at the balloons.
    for (const HintRow& h : kHintOrder)
        if (!tappedFlag(h.activity)) {
            next = &h;
            break;
        }
    // Once every button was tapped the hand stays where it is, parked.
    if (!next) return;
    if (Node* button = p_.node(next->button)) hand->setPosition(button->getPosition() + next->offset);
    hand->runAction(RepeatForever::create(
        Sequence::create({ScaleTo::create(kHintStep, kHintSmall), ScaleTo::create(kHintStep, kHintBig)})));
}

// ---------------------------------------------------------------- completion

void DanceParty::countActivity(Activity a) {
    bool& done = doneFlag(a);
    if (done) return;
    done = true;
    // Compares the count before it is raised: the fourth distinct scene finds 3 and goes on to the
    // reward. Replays returned above, so the count stops at 4.
    if (s_.doneCount++ != kActivityCount - 1) return;
    // The empty sprite of row 1 only carries this delayed call; without it no reward would run.
    if (Sprite* host = p_.partyHost())
        host->runAction(Sequence::create({DelayTime::create(kCompletionDelay), CallFunc::create([this] {
                                              completionReward();
                                          })}));
}

void DanceParty::completionReward() {
    AddPhaseCompletedParticle(getParent() ? getParent() : this);
    if (SettingPanel* panel = p_.settingPanel()) panel->pulseLevelButton();
}

// Holds because countActivity raises the count once per done flag, and there are four of them.
std::string DanceParty::invariantProblem() const { return outOfRange("doneCount", s_.doneCount, 0, kActivityCount); }
