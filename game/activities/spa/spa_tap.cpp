// Stage 1: open the tap, the tub fills, close it. The tap works once.
#include "engine/actions/intervals.h"
#include "engine/audio/audio.h"
#include "engine/platform/random.h"
#include "game/common/effects.h"
#include "game/activities/spa/princess_phase3.h"
#include "game/activities/spa/spa_tap_table.h"
#include "game/frame/scale.h"

using namespace reef;
using namespace spa;

// True when the touch is on the tap, whatever the tap then does.
bool Princess_Phase3::tapTouched() {
    if (!p_.tap || !p_.tap->getBoundingBox().containsPoint(location)) return false;

    if (!s_.tapOpen && !s_.tapDone) {
        p_.tap->setTexture(kTapRunning);
        s_.tapOpen = true;
        stopIdle();
        // Where the stream falls before it moves.
        restartSparkle({p_.tapStream->getPositionX() + designPoint(kSparkleRightOfStream, 0).x, p_.tapStream->getPositionY()});
        AudioEngine& audio = AudioEngine::get();
        audio.stopAllEffects();
        playEffect(kTapSound);
        playEffect(kGlares);
        audio.playEffect(kFillLoop, true);
        p_.handHint->setVisible(false);
        s_.stageNo = Stage::Tub;
        later("handIndicationView", kTapHintAgain, &Princess_Phase3::handIndicationView);
        p_.tapStream->setVisible(true);
        p_.tapStream->setPosition(at(kTapStreamRunning));
        // The bars keep filling for their 2 s even if the tap closes sooner.
        p_.tubWater->runAction(ProgressTo::create(kFillTime, 100));
        p_.waterFill->runAction(ProgressTo::create(kFillTime, 100));
    } else if (s_.tapOpen) {
        s_.tapOpen = false;
        s_.tapDone = true;
        startIdle(float(kIdleAfterTouch + int(random::pick(3, "idle voice delay"))));
        AudioEngine::get().stopAllEffects();  // ends the fill loop
        playEffect(kTapSound);
        p_.tap->setTexture(kTapClosed);
        p_.handHint->setVisible(false);
        p_.tapStream->setVisible(false);
        p_.tapStream->setPosition(at(kTapStreamClosed));
        later("hairView", kHairViewAfterClose, &Princess_Phase3::hairView);
    }
    return true;
}
