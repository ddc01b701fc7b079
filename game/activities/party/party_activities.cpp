// The four party scenes. Each one is played by the two right hands: they
// wait the start delay, jump to their start pose, run their frames and are
// put back at rest by the boy's end step, which also moves the hint on and
// counts the scene.
#include <string>
#include <vector>

#include "engine/actions/containers.h"
#include "engine/actions/instants.h"
#include "engine/actions/intervals.h"
#include "engine/audio/audio.h"
#include "game/frame/scale.h"
#include "game/common/effects.h"
#include "game/activities/party/dance_party.h"
#include "game/common/layout.h"

using namespace reef;
using namespace party;

namespace {

// Plays a scene from its row in kActivities: runActivity starts the props, the sound timer and a
// sequence on each hand, all at the tap and side by side. Only the boy's sequence carries
// callbacks, one that poses both hands and one that calls endStep, so the girl's frames must take
// as long as his. The dance differs: it has no sound timer, and its music and radio shake are
// ended by a separate timer through stopRadioParticle.
std::vector<std::string> framesOf(const FrameCycle& c) {
    std::vector<std::string> out;
    // With 3 files and a count of 8 the indices run 0, 1, 2, 0, 1, 2, 0, 1. The cycle must be from
    // 1 to 3, the size of the file array.
    for (int i = 0; i < c.count; ++i) out.emplace_back(c.files[std::size_t(i % c.cycle)]);
    return out;
}

Ptr<Action> forever(ActionPtr a, ActionPtr b) {
    return RepeatForever::create(Sequence::create({std::move(a), std::move(b)}));
}

}  // namespace

void DanceParty::activityDrinking() { runActivity(Activity::Drink); }
void DanceParty::activityPow() { runActivity(Activity::Horn); }
void DanceParty::activityBallon() { runActivity(Activity::Balloons); }
void DanceParty::activityDance() { runActivity(Activity::Dance); }

void DanceParty::soundCheers() { playEffect(script(Activity::Drink).sound.file); }
void DanceParty::soundAirPow() { playEffect(script(Activity::Horn).sound.file); }
void DanceParty::soundBalloonPop() { playEffect(script(Activity::Balloons).sound.file); }

void DanceParty::runActivity(Activity a) {
    // The row is found by the enum's value, so kActivities must keep the order of Activity.
    const ActivityScript& s = script(a);
    Sprite* boy = p_.boyHand();
    Sprite* girl = p_.girlHand();
    // Drops whatever a hand was still playing, including a pending end step, so two sequences
    // never drive the same hand.
    if (boy) boy->stopAllActions();
    if (girl) girl->stopAllActions();

    if (a == Activity::Balloons) startBalloonProps();
    if (a == Activity::Dance) startDanceProps();
    // Only the dance has no key; its music is started in startDanceProps, which keeps the effect
    // id needed to stop it.
    if (s.sound.key) {
        void (DanceParty::*play)() = a == Activity::Drink  ? &DanceParty::soundCheers
                                     : a == Activity::Horn ? &DanceParty::soundAirPow
                                                           : &DanceParty::soundBalloonPop;
        // Repeat 3 gives four cheers, at 1, 2, 3 and 4 s. The balloons' two pops come at 2 and 3
        // s, in step with the delays in kBalloonPops.
        schedule(s.sound.key, [this, play](float) { (this->*play)(); }, s.sound.interval, s.sound.repeat,
                 s.sound.delay);
    }

    // Without the boy's hand nothing would call endStep, so the hint would not move on and the
    // scene would not count.
    if (boy)
        boy->runAction(Sequence::create({DelayTime::create(s.startDelay), CallFunc::create([this, a] {
                                             const ActivityScript& sc = script(a);
                                             if (Sprite* b = p_.boyHand()) b->setPosition(sc.boyStart);
                                             if (Sprite* g = p_.girlHand()) g->setPosition(sc.girlStart);
                                         }),
                                         Animate::create(framesOf(s.boy), s.boy.delay),
                                         CallFunc::create([this, a] { endStep(a); })}));
    // No callback here: the boy's sequence, with the same start delay, also sets her start pose.
    if (girl)
        girl->runAction(
            Sequence::create({DelayTime::create(s.startDelay), Animate::create(framesOf(s.girl), s.girl.delay)}));
}

void DanceParty::endStep(Activity a) {
    // The light's 18 frames last 4.5 s from the tap and this step comes at 0.5 + 18 * 0.25 = 5 s,
    // so they have run out before it is hidden.
    if (a == Activity::Dance)
        if (Sprite* light = p_.discoLight()) light->setOpacity(0);
    if (Sprite* boy = p_.boyHand()) {
        // The rest pose is in design points and has to be converted, while the start poses are raw
        // points set as they are.
        boy->setPosition(designPoint(kBoyHandRest.x, kBoyHandRest.y));
        boy->setTexture(kBoyHandRestImage);
    }
    if (Sprite* girl = p_.girlHand()) {
        girl->setPosition(designPoint(kGirlHandRest.x, kGirlHandRest.y));
        girl->setTexture(kGirlHandRestImage);
    }
    indication_all();
    countActivity(a);
}

void DanceParty::startBalloonProps() {
    if (Sprite* rope = p_.balloonRope()) {
        rope->stopAllActions();
        rope->runAction(Sequence::create(
            {FadeTo::create(kShowFade, 255), DelayTime::create(kRopeShown), FadeTo::create(kShowFade, 0)}));
    }
    // Lavender and pink burst after about 2 s, orange after 3. What follows the burst adds under
    // half a second, so all are whole again before the 4.1 s lock ends.
    for (const BalloonPop& b : kBalloonPops) {
        Sprite* balloon = p_.sprite(b.balloon);
        if (!balloon) continue;
        balloon->stopAllActions();
        // Made whole and small again at the end, still transparent, for a replay.
        balloon->runAction(Sequence::create({FadeTo::create(kShowFade, 255), DelayTime::create(b.delay),
                                             Animate::create({b.blast}, kBlastFrame),
                                             ScaleTo::create(kSwellSeconds, kSwellScale), FadeTo::create(kPopFade, 0),
                                             Animate::create({b.whole}, kWholeFrame),
                                             ScaleTo::create(kShrinkSeconds, 1.0f)}));
    }
}

void DanceParty::startDanceProps() {
    if (ParticleSystem* notes = p_.radioParticle()) notes->setVisible(true);
    // 5.5 s falls after the end step at 5 s and before the buttons reopen at 6 s, so the radio is
    // idle again before a replay can start.
    scheduleOnce("stopRadioParticle", [this](float) { stopRadioParticle(); }, kRadioStopAfter);

    if (Sprite* radio = p_.radioButton()) {
        const double m = ScaleMean();
        // Ends the idle beat first, since it also drives the scale and would fight the shake. The
        // two loops below can run together because one scales and the other turns.
        radio->stopAllActions();
        radio->runAction(forever(ScaleTo::create(kRadioShakeStep, float(kRadioShakeScale * m)),
                                 ScaleTo::create(kRadioShakeStep, float(m))));
        radio->runAction(forever(RotateTo::create(kRadioShakeTurn, kRadioShakeAngle),
                                 RotateTo::create(kRadioShakeTurn, -kRadioShakeAngle)));
    }

    if (Node* face = p_.boyFaceLayer()) {
        // Starts at the tap without the hands' delay and lasts 2.49 s in all. The last step turns
        // to 0, so the face ends upright. Turning the layer carries every part of the face with
        // it.
        std::vector<ActionPtr> steps;
        for (const SwayStep& s : kBoySway)
            steps.push_back(s.rotate ? ActionPtr(RotateTo::create(s.seconds, s.angle))
                                     : ActionPtr(DelayTime::create(s.seconds)));
        face->runAction(make<Sequence>(std::move(steps)));
    }

    if (Sprite* light = p_.discoLight()) {
        // Stays lit until endStep sets the opacity back to 0.
        light->setOpacity(255);
        // Its swing from the build keeps running alongside.
        light->runAction(Animate::create(std::vector<std::string>(std::begin(kDiscoFrames), std::end(kDiscoFrames)),
                                         kDiscoFrameDelay));
    }

    s_.radioEffectId = playEffect(kRadioMusic);
}

void DanceParty::stopRadioParticle() {
    // An id of 0 means no music was started, so there is nothing to stop.
    if (s_.radioEffectId != 0) AudioEngine::get().stopEffect(s_.radioEffectId);
    if (ParticleSystem* notes = p_.radioParticle()) notes->setVisible(false);
    // Back to the idle beat; the rotation stays where the shake left it.
    if (Sprite* radio = p_.radioButton()) {
        // Both shake loops repeat forever and have to be removed before the idle beat takes over
        // the scale.
        radio->stopAllActions();
        radio->runAction(layout::idleMotion(kRadioIdle, radio).get());
    }
}
