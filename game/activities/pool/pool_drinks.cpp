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
void inputOn(bool on) { Director::getInstance()->dispatcher().setEnabled(on); }
}  // namespace

void Pool_View::holdAboveFinger() {
    heldDrink->setPosition(location.x, location.y + float(kHeldAbove * ScaleX()));
}

void Pool_View::pickDrinkA() {
    parkHand();
    heldDrink->setTexture(kDrinkA.image);
    holdAboveFinger();
    playEffect(kClick);
    selectedItem = kDrinkA.selectedItem;
    if (girlPlace == GirlPlace::Water) {
        // Called out of the water: she takes the drink once back on the chair.
        chairLayer->stopAllActions();
        chairLayer->setPosition(0, 0);
        scheduleOnce("fade_on_chair1", [this](float) { fade_on_chair1(); }, kBackOnChairAfter);
        girlPlace = GirlPlace::ChairAfterWater;
        return;
    }
    if (settingPanel) settingPanel->setVisible(false);
    takeDrinkOnChair(tableDrinkA);
}

void Pool_View::pickDrinkB() {
    parkHand();
    if (settingPanel) settingPanel->setVisible(false);
    heldDrink->setTexture(kDrinkB.image);
    holdAboveFinger();
    playEffect(kClick);
    selectedItem = kDrinkB.selectedItem;
    if (girlPlace == GirlPlace::Water) {
        // She vanishes from the water first, then comes back on the chair.
        chairLayer->stopAllActions();
        chairLayer->setVisible(true);
        scheduleOnce("fade_on_chair", [this](float) { fade_on_chair(); }, kHideGirlAfter);
        scheduleOnce("fade_on_chair1", [this](float) { fade_on_chair1(); }, kBackOnChairAfter);
        girlPlace = GirlPlace::ChairAfterWater;
        return;
    }
    takeDrinkOnChair(tableDrinkB);
}

void Pool_View::takeDrinkOnChair(Sprite* tableDrink) {
    face::showFrame(bodySprite, kSeatedImage, kSeatedFrameSecs);
    faceLayer->setVisible(true);
    tableDrink->setOpacity(0);
    heldDrink->setOpacity(255);
    drinkInHand();
    Character_Breathing();
}

// The drink is in her hand now: the hint goes and the toys come back.
void Pool_View::drinkInHand() {
    reorderChild(heldDrink, kHeldDrinkZ);
    drinkState = DrinkState::Held;
    handIndicator->stopAllActions();
    handIndicator->setOpacity(0);
    if (pendingToy == Toy::None) {
        ball->setOpacity(255);
        tube->setOpacity(255);
        tube->setPosition(designPoint(kTubeHome.x, kTubeHome.y));
    }
}

void Pool_View::putDrinksBack() {
    tableDrinkA->setPosition(designPoint(kDrinkA.start.x, kDrinkA.start.y));
    tableDrinkB->setPosition(designPoint(kDrinkB.start.x, kDrinkB.start.y));
}

void Pool_View::startDrinking() {
    drinkHand->setPosition(designPoint(kHandDrinking.x, kHandDrinking.y));
    const int n = int(selectedItem) / 5;
    char first[64], second[64];
    std::snprintf(first, sizeof first, kHandFrames, n, 1);
    std::snprintf(second, sizeof second, kHandFrames, n, 2);
    face::playFrames(drinkHand, {first, second}, kHandFrameSecs);
    if (settingPanel) settingPanel->setVisible(true);
    // The breathing holds still while she drinks.
    chairLayer->stopAllActions();
    faceLayer->stopAllActions();
    putDrinksBack();
    heldDrink->setPosition(kParked);
    // Nothing in the app takes input while she drinks; the release of this
    // touch is lost, so the drink stays "held" afterwards.
    inputOn(false);
    scheduleOnce("finish_drink", [this](float) { finish_drink(); }, kFinishAfter);
    scheduleOnce("fade_on_water1", [this](float) { fade_on_water1(); }, kSipAfter);
}

void Pool_View::releaseDrink() {
    if (settingPanel) settingPanel->setVisible(true);
    putDrinksBack();
    tableDrinkA->setOpacity(255);
    tableDrinkB->setOpacity(255);
    heldDrink->setOpacity(0);
    drinkState = DrinkState::LetGo;
}

void Pool_View::fade_on_water1() {
    playEffect(kSipSound);
    face::showFrame(lipsSprite, kSipLips, kSipSecs);
}

void Pool_View::finish_drink() {
    drinkHand->stopAllActions();
    drinkHand->setTexture(kHandRestImage);
    drinkHand->setPosition(designPoint(kHandResting.x, kHandResting.y));
    heldDrink->setOpacity(0);
    playEffect(kGlares);
    countActivity(drinkDone);
    if (!ballHintShown) {
        ballHintShown = true;
        pulseHandUnder(ball);
    }
    tableDrinkA->setOpacity(255);
    tableDrinkB->setOpacity(255);
    inputOn(true);
    chairLayer->stopAllActions();
    chairLayer->setPosition(0, 0);
    faceLayer->stopAllActions();
    faceLayer->setPosition(0, 0);
    Character_Breathing();
    burstAt(faceSprite->getPosition());
    smile();
    unschedule("on_chair_sound");
    scheduleChairVoices();
    playEffect(random::pick(2, "refreshed line") ? kRefreshedOdd : kRefreshedEven);
}
