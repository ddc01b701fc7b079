// The spa's frame: factories, the build's order, the touch dispatch, the
// idle voice and the completion. Each stage's own steps are in its file.
#include "game/activities/spa/princess_phase3.h"

#include "engine/actions/containers.h"
#include "engine/actions/instants.h"
#include "engine/actions/intervals.h"
#include "engine/audio/audio.h"
#include "engine/director/director.h"
#include "engine/platform/random.h"
#include "game/frame/globals.h"
#include "game/frame/screen_table.h"
#include "game/bridge/demo_class.h"
#include "game/common/effects.h"
#include "game/menus/panel/setting_panel.h"
#include "game/activities/spa/spa_hint_table.h"
#include "game/activities/spa/spa_rinse_table.h"
#include "game/activities/spa/spa_scene_table.h"

using namespace reef;

Ptr<Scene> Princess_Phase3::createScene() { return createScreenSceneOf<Princess_Phase3>(ScreenId::Spa); }

Ptr<Princess_Phase3> Princess_Phase3::create() { return createScreen<Princess_Phase3>(); }

bool Princess_Phase3::init() {
    if (!begin(ScreenId::Spa)) return false;
    announce();

    // Key listener (left off: the back key does nothing here), then touch.
    wireInput();
    demoClass::AISPromotion_HideMoreButton();

    s_.wipeSoundOn = true;
    startIdle(float(spa::kIdleAtBuild + int(random::pick(3, "idle voice delay"))));

    Director::getInstance()->dispatcher().setEnabled(true);
    s_.plateNo = 0;
    s_.toolZ = spa::kToolZStart;

    buildScenery();  // the whole element table, in its order

    s_.stageNo = spa::Stage::Tub;
    s_.showerReady = true;
    later("handIndicationView", spa::kFirstHintAfterBuild, &Princess_Phase3::handIndicationView);
    // The screen pattern gives every activity a per-frame update; the spa has
    // nothing to do in it.
    scheduleUpdate();
    return true;
}

void Princess_Phase3::update(float) {}

// ------------------------------------------------------------------ touches

bool Princess_Phase3::onTouchBegan(Touch* t, Event*) {
    touchPoint(t);
    stopIdle();
    // A touch on the tap is only ever the tap's.
    if (!tapTouched()) {
        if (!maskPick()) {
            if (!towelPick()) showerPick();
        }
    }
    foodPick();
    decorationChoice();
    return true;
}

void Princess_Phase3::onTouchMoved(Touch* t, Event*) {
    touchPoint(t);
    charEyeRotateStart(location);
    foodDrag();
    maskDrag();
    if (s_.towelInHand) towelDrag();
    else if (s_.showerInHand) showerDrag();
}

void Princess_Phase3::onTouchEnded(Touch* t, Event*) {
    touchPoint(t);
    charEyeRotateStop();
    if (!s_.tapOpen) startIdle(float(spa::kIdleAfterTouch + int(random::pick(3, "idle voice delay"))));
    foodRelease();
    maskRelease();
    if (s_.showerInHand) showerRelease();
    else if (s_.towelInHand) towelRelease();
}

// ------------------------------------------------------------------ idle voice

void Princess_Phase3::idleSound() {
    AudioEngine::get().stopAllEffects();
    playEffect(spa::kIdleLines[random::pick(spa::kIdleLines.size(), "idle voice")]);
}

// Re-scheduling re-times a pending idle timer from now with the new interval.
void Princess_Phase3::startIdle(float interval) {
    schedule("idleSound", [this](float) { idleSound(); }, interval);
}

void Princess_Phase3::stopIdle() { unschedule("idleSound"); }

// ------------------------------------------------------------------ completion

void Princess_Phase3::countFinalTask() {
    if (++s_.doneCount != spa::kFinalTasks) return;
    if (!p_.background) return;
    p_.background->runAction(Sequence::create({DelayTime::create(spa::kCompletionDelay), CallFunc::create([this] {
                                                   AddPhaseCompletedParticle(this);
                                                   if (p_.settingPanel) p_.settingPanel->pulseLevelButton();
                                               })}));
}

// ------------------------------------------------------------------ helpers

// A pending call of the same key is re-timed from now, never doubled.
void Princess_Phase3::later(const char* key, float delay, void (Princess_Phase3::*fn)()) {
    scheduleOnce(key, [this, fn](float) { (this->*fn)(); }, delay);
}

void Princess_Phase3::cancel(const char* key) { unschedule(key); }

void Princess_Phase3::restartSparkle(Vec2 at) {
    if (!p_.applySparkle) return;
    p_.applySparkle->resetSystem();
    p_.applySparkle->setPosition(at);
}

void Princess_Phase3::showPanel(bool on) {
    if (p_.settingPanel) p_.settingPanel->setVisible(on);
}

std::string Princess_Phase3::invariantProblem() const {
    std::string p = outOfRange("stageNo", int(s_.stageNo), 1, 5);
    return p.empty() ? outOfRange("doneCount", s_.doneCount, 0, spa::kFinalTasks) : p;
}
