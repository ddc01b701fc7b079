// The drinks: picked from the side table, dragged to her mouth and drunk,
// or let go and put back.
#include <cstdio>

#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/platform/random.h"
#include "game/frame/scale.h"
#include "game/common/effects.h"
#include "game/menus/panel/setting_panel.h"
#include "game/activities/pool/pool_view.h"

using namespace reef;
using namespace pool;

namespace {
// Switches the dispatcher as a whole, so an off must be paired with an on: startDrinking turns it
// off and finish_drink turns it back on.
void inputOn(bool on) { Director::getInstance()->dispatcher().setEnabled(on); }
}  // namespace

// Takes no point but reads location, so the current touch must be stored there before the call.
// The lift is vertical yet scaled by ScaleX: 60 at scale 1, 90 at 1.5.
void Pool_View::holdAboveFinger() {
    p_.heldDrink->setPosition(location.x, location.y + float(kHeldAbove * ScaleX()));
}

void Pool_View::pickDrinkA() {
    parkHand();
    p_.heldDrink->setTexture(kDrinkA.image);
    holdAboveFinger();
    playEffect(kClick);
    s_.selectedItem = kDrinkA.selectedItem;
    if (s_.girlPlace == GirlPlace::Water) {
        // Called out of the water: she takes the drink once back on the chair.
        p_.chairLayer->stopAllActions();
        // Stopping the actions leaves the layer wherever the float loop had carried it, so the
        // offset is cleared by hand.
        p_.chairLayer->setPosition(0, 0);
        scheduleOnce("fade_on_chair1", [this](float) { fade_on_chair1(); }, kBackOnChairAfter);
        // Changed now rather than when the timer fires, so another tap within that half second
        // takes the chair route instead of scheduling the return again.
        s_.girlPlace = GirlPlace::ChairAfterWater;
        return;
    }
    if (p_.settingPanel) p_.settingPanel->setVisible(false);
    takeDrinkOnChair(p_.tableDrinkA);
}

void Pool_View::pickDrinkB() {
    parkHand();
    if (p_.settingPanel) p_.settingPanel->setVisible(false);
    p_.heldDrink->setTexture(kDrinkB.image);
    holdAboveFinger();
    playEffect(kClick);
    s_.selectedItem = kDrinkB.selectedItem;
    if (s_.girlPlace == GirlPlace::Water) {
        // She vanishes from the water first, then comes back on the chair.
        p_.chairLayer->stopAllActions();
        p_.chairLayer->setVisible(true);
        // Hidden at 0.1 s and shown again at 0.5 s, she is gone for 0.4 s. fade_on_chair must stay
        // the earlier of the two, or its zero opacity would be the last word.
        scheduleOnce("fade_on_chair", [this](float) { fade_on_chair(); }, kHideGirlAfter);
        scheduleOnce("fade_on_chair1", [this](float) { fade_on_chair1(); }, kBackOnChairAfter);
        s_.girlPlace = GirlPlace::ChairAfterWater;
        return;
    }
    takeDrinkOnChair(p_.tableDrinkB);
}

void Pool_View::takeDrinkOnChair(Sprite* tableDrink) {
    face::showFrame(p_.bodySprite, kSeatedImage, kSeatedFrameSecs);
    p_.faceLayer->setVisible(true);
    tableDrink->setOpacity(0);
    p_.heldDrink->setOpacity(255);
    drinkInHand();
    Character_Breathing();
}

// The drink is in her hand now: the hint goes and the toys come back.
void Pool_View::drinkInHand() {
    reorderChild(p_.heldDrink, kHeldDrinkZ);
    s_.drinkState = DrinkState::Held;
    p_.handIndicator->stopAllActions();
    p_.handIndicator->setOpacity(0);
    // With a swim pending the toys are left alone, since chooseToy has already set them up for it.
    // Otherwise the toy she was floating with reappears, and the tube comes back from kTubeAway.
    if (s_.pendingToy == Toy::None) {
        p_.ball->setOpacity(255);
        p_.tube->setOpacity(255);
        p_.tube->setPosition(designPoint(kTubeHome.x, kTubeHome.y));
    }
}

// Restores positions only. Opacity is up to the caller: releaseDrink shows the drinks at once,
// finish_drink only when the drinking is over.
void Pool_View::putDrinksBack() {
    p_.tableDrinkA->setPosition(designPoint(kDrinkA.start.x, kDrinkA.start.y));
    p_.tableDrinkB->setPosition(designPoint(kDrinkB.start.x, kDrinkB.start.y));
}

void Pool_View::startDrinking() {
    p_.drinkHand->setPosition(designPoint(kHandDrinking.x, kHandDrinking.y));
    // The drinks' item numbers are multiples of 5: DrinkA is 5, so n is 1 and the frames are
    // drink_1_hand_1.png and drink_1_hand_2.png; DrinkB is 10 and gives n = 2.
    const int n = int(s_.selectedItem) / 5;
    char first[64], second[64];
    std::snprintf(first, sizeof first, kHandFrames, n, 1);
    std::snprintf(second, sizeof second, kHandFrames, n, 2);
    face::playFrames(p_.drinkHand, {first, second}, kHandFrameSecs);
    if (p_.settingPanel) p_.settingPanel->setVisible(true);
    // The breathing holds still while she drinks.
    p_.chairLayer->stopAllActions();
    p_.faceLayer->stopAllActions();
    putDrinksBack();
    p_.heldDrink->setPosition(kParked);
    // Nothing in the app takes input while she drinks; the release of this
    // touch is lost, so the drink stays "held" afterwards.
    inputOn(false);
    // Scheduled first but second to run: the sip comes at 1.2 s, and this follows at 2.25 s and
    // gives input back.
    scheduleOnce("finish_drink", [this](float) { finish_drink(); }, kFinishAfter);
    scheduleOnce("fade_on_water1", [this](float) { fade_on_water1(); }, kSipAfter);
}

void Pool_View::releaseDrink() {
    if (p_.settingPanel) p_.settingPanel->setVisible(true);
    putDrinksBack();
    p_.tableDrinkA->setOpacity(255);
    p_.tableDrinkB->setOpacity(255);
    p_.heldDrink->setOpacity(0);
    s_.drinkState = DrinkState::LetGo;
}

void Pool_View::fade_on_water1() {
    playEffect(kSipSound);
    face::showFrame(p_.lipsSprite, kSipLips, kSipSecs);
}

void Pool_View::finish_drink() {
    p_.drinkHand->stopAllActions();
    p_.drinkHand->setTexture(kHandRestImage);
    p_.drinkHand->setPosition(designPoint(kHandResting.x, kHandResting.y));
    p_.heldDrink->setOpacity(0);
    playEffect(kGlares);
    countActivity(s_.drinkDone);
    if (!s_.ballHintShown) {
        s_.ballHintShown = true;
        pulseHandUnder(p_.ball);
    }
    p_.tableDrinkA->setOpacity(255);
    p_.tableDrinkB->setOpacity(255);
    inputOn(true);
    // startDrinking halted both layers in mid-breath, so each goes back to 0 before the breathing
    // restarts; a leftover offset would otherwise become its new starting point.
    p_.chairLayer->stopAllActions();
    p_.chairLayer->setPosition(0, 0);
    p_.faceLayer->stopAllActions();
    p_.faceLayer->setPosition(0, 0);
    Character_Breathing();
    burstAt(p_.faceSprite->getPosition());
    smile();
    unschedule("on_chair_sound");
    scheduleChairVoices();
    playEffect(random::pick(2, "refreshed line") ? kRefreshedOdd : kRefreshedEven);
}
