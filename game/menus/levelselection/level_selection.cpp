/*
 * Builds the level selection and turns touches into scrolling, going home or opening an activity.
 * Two things gate the touches: the background's opacity, where 254 means busy, and the actions
 * still running on the strip or the background. View_No holds the current page: it places the
 * strip at the start, decides which scroll button is dimmed and is set to the chosen level.
 * Leaving by touch runs a one-second wait on the background, after which the next scene is created
 * and replaces this one.
 */
#include "game/menus/levelselection/level_selection.h"

#include <cstdio>
#include <string>

#include "engine/actions/containers.h"
#include "engine/actions/eases.h"
#include "engine/actions/instants.h"
#include "engine/actions/intervals.h"
#include "engine/audio/audio.h"
#include "engine/director/director.h"
#include "engine/platform/log.h"
#include "game/frame/globals.h"
#include "game/frame/scale.h"
#include "game/frame/screen_images.h"
#include "game/frame/screen_table.h"
#include "game/bridge/demo_class.h"
#include "game/bridge/google_analytics.h"
#include "game/common/effects.h"
#include "game/menus/levelselection/level_selection_layout.h"
#include "game/menus/moreapps/more_app_btn_common.h"

using namespace reef;
using namespace levels;

namespace {

// A null node counts as a miss. The bounding box is in the parent's space, so `p` must be in that
// space as well.
bool hit(Node* n, Vec2 p) { return n && n->getBoundingBox().containsPoint(p); }

// The returned pointer is borrowed: the parent keeps the sprite alive once the local Ptr is gone.
Sprite* addSprite(Node* parent, const std::string& file, Vec2 at) {
    Ptr<Sprite> s = Sprite::create(file);
    s->setPosition(at);
    parent->addChild(s.get(), 0);
    return s.get();
}

// The scene change at the end of a button's wait.
ActionPtr thenOpen(ScreenId id) {
    // Runs when the action is made, not when it is played, which gives the decoding the whole wait
    // as a head start.
    prepareImagesFor(id);  // decoded during the wait
    return Sequence::create({DelayTime::create(kLeaveDelay), CallFunc::create([id] {
                                 Ptr<Scene> next = createScreenScene(id);
                                 if (next) Director::getInstance()->replaceScene(next.get());
                             })});
}

}  // namespace

Ptr<Scene> LevelSelection::createScene() { return createScreenSceneOf<LevelSelection>(ScreenId::LevelSelection); }

bool LevelSelection::init() {
    if (!begin(ScreenId::LevelSelection)) return false;
    announce();

    GoogleAnalytics::sendScreen(kAnalyticsName);
    demoClass::AISPromotion_ShowHomeScreenPopup(false);
    demoClass::AISPromotion_HideMoreButton();
    demoClass::AISPromotion_ShowMoreButton();

    const Size win = Director::getInstance()->getWinSize();
    // Must come before settle(), which uses the background without a null test.
    p_.background = layout::addSprite(kBackground, this);
    settle();

    AudioEngine::get().playBackgroundMusic(kMusic, true);

    buildStrip();

    wireInput();

    Ptr<MoreAppBTNCommon> more = MoreAppBTNCommon::create();
    if (more) {
        addChild(more.get(), kMoreAppsZ);
        p_.moreApps = more.get();
        // Only x follows the design scale; the 60 from the top are plain window points, so a
        // window 768 high puts the button at y 708.
        if (Sprite* button = more->button())
            button->setPosition(float(kMoreAppsX * ScaleX()), win.height - kMoreAppsFromTop);
    }
    return true;
}

// If the layer can't be made, the strip and the three buttons stay null; onTouchBegan then refuses
// every touch and update() skips the buttons.
void LevelSelection::buildStrip() {
    Ptr<Layer> strip = Layer::create();
    if (!strip) return;
    strip->setPosition(0, 0);
    addChild(strip.get(), 0);
    p_.strip = strip.get();
    for (int i = 1; i <= kLevelCount; ++i) {
        char file[64];
        std::snprintf(file, sizeof file, kThumbImage, i);
        Sprite* thumb = addSprite(p_.strip, file, {kThumbX + kPageWidth * float(i - 1), kThumbY});
        thumb->setOpacity(kReady);
        p_.thumbs[std::size_t(i - 1)] = thumb;
    }
    p_.next = layout::addSprite(kNext, this);
    p_.previous = layout::addSprite(kPrevious, this);
    p_.home = layout::addSprite(kHome, this);
    // View_No 3 puts the strip at -2600, which brings the third thumbnail, at 512 + 2600 = 3112 in
    // the strip, to 512 on the layer.
    p_.strip->setPositionX(pageOffset(View_No));
}

// Busy for a moment: touches are refused until the background is back at 255.
void LevelSelection::settle() {
    p_.background->setOpacity(kBusy);
    p_.background->runAction(Sequence::create({DelayTime::create(kSettle), FadeTo::create(0, kReady)}));
}

// This dimming is also the end stop for scroll(), which has no range check: onTouchBegan takes a
// scroll button only at full opacity, so next does nothing on page 4 and previous nothing on page
// 1.
void LevelSelection::update(float) {
    if (p_.previous) p_.previous->setOpacity(View_No == 1 ? kDimmed : kReady);
    if (p_.next) p_.next->setOpacity(View_No == kLevelCount ? kDimmed : kReady);
}

bool LevelSelection::onTouchBegan(Touch* touch, Event*) {
    const Vec2 p = touchPoint(touch);
    if (!p_.background || !p_.strip || p_.background->getOpacity() == kBusy) return false;
    // The thumbnails move with the strip, so they are tested in its space: on page 2 a touch at x
    // 512 on the layer is 1812 in the strip, where the second thumbnail stands.
    const Vec2 q = p_.strip->convertToNodeSpace(Director::getInstance()->convertToGL(touch->getLocationInView()));

    auto stripStill = [this] { return p_.strip->getNumberOfRunningActions() == 0; };
    if (hit(p_.next, p) && stripStill() && p_.next->getOpacity() == kReady) {
        scroll(p_.next, +1);
    } else if (hit(p_.previous, p) && stripStill() && p_.previous->getOpacity() == kReady) {
        // Home also waits for the background's own actions, so it does nothing while a chosen
        // level is about to open.
        scroll(p_.previous, -1);
    } else if (hit(p_.home, p) && p_.background->getNumberOfRunningActions() == 0) {
        goHome();
    }
    // stripStill() is asked again here, so a touch that has just started a scroll doesn't also
    // choose the thumbnail beneath the button.
    for (int level = 1; level <= kLevelCount; ++level)
        if (hit(thumbnail(level), q) && stripStill() && !isChosen(level)) chooseLevel(level);
    return true;
}

void LevelSelection::onTouchMoved(Touch* touch, Event*) { touchPoint(touch); }
void LevelSelection::onTouchEnded(Touch* touch, Event*) { touchPoint(touch); }

// Back opens the title at once, without the busy test or the wait that the home button has.
void LevelSelection::onKeyReleased(KeyCode key, Event*) {
    if (key != KeyCode::Back) return;
    Ptr<Scene> titleScene = createScreenScene(ScreenId::Title);
    if (titleScene) Director::getInstance()->replaceScene(titleScene.get());
}

void LevelSelection::scroll(Sprite* button, int direction) {
    playEffect(kClick);
    BouncingJelly(button, 0.2f, 0);
    // The move is relative, so it must start from a strip at rest or the pages would no longer
    // line up: from -1300 on page 2, +1 ends at -2600, the offset of page 3. View_No changes at
    // once, before the slide is over.
    p_.strip->runAction(EaseBackOut(MoveBy::create(kScroll, Vec2(-kPageWidth * float(direction), 0))));
    View_No += direction;
}

void LevelSelection::goHome() {
    // Touches go off first, so nothing else can be tapped during the wait.
    DisableTouch();
    playEffect(kClick);
    BouncingJelly(p_.home, 0.2f, 0);
    p_.background->runAction(thenOpen(ScreenId::Title));
}

void LevelSelection::chooseLevel(int level) {
    Sprite* thumb = thumbnail(level);
    // Each thumbnail opens the screen whose row has its level.
    const ScreenId activity = screenForLevel(level);
    if (activity == ScreenId::Party) {
        // The dance party also locks the screen until it takes over.
        playEffect(kClick);
        BouncingJelly(thumb, 0.2f, 0);
        // The busy time of 1.5 seconds outlasts the 1.0 second wait, so touches stay refused until
        // the party's scene takes over.
        settle();
        s_.chosen[std::size_t(level - 1)] = true;
        View_No = level;
        AddParticle(this, {kBurstX, kBurstY});
    } else {
        // Keeps a second tap on the same thumbnail from starting another wait. Nothing here clears
        // the flag; a newly built level selection starts with all of them false.
        s_.chosen[std::size_t(level - 1)] = true;
        View_No = level;
        playEffect(kClick);
        AddParticle(this, {kBurstX, kBurstY});
        BouncingJelly(thumb, 0.2f, 0);
    }
    p_.background->runAction(thenOpen(activity));
}
