/*
 * Carries out what a screen's table row asks for and keeps the results that later calls read.
 * begin() must come first in a table screen's init, because it fills screen_, which the
 * argument-free wireInput() and announce() look up; overlays that skip it pass their own wiring
 * and name. Touches and keys then arrive through the listeners' lambdas at the virtual handlers,
 * which can call touchPoint() to refresh location.
 */
#include "game/frame/screen_layer.h"

#include "engine/director/director.h"
#include "engine/platform/trace.h"
#include "game/frame/globals.h"
#include "game/frame/scale.h"

using namespace reef;

void ScreenLayer::EnableTouch() {
    // The pointer stays null before wireInput() has run or when the wiring asked for no touch
    // listener, and the switch then does nothing.
    if (touchListener_) touchListener_->setEnabled(true);
}
void ScreenLayer::DisableTouch() {
    if (touchListener_) touchListener_->setEnabled(false);
}
void ScreenLayer::EnabledKeyBack() {
    if (keyListener_) keyListener_->setEnabled(true);
}
void ScreenLayer::DisableKeyBack() {
    if (keyListener_) keyListener_->setEnabled(false);
}

bool ScreenLayer::begin(ScreenId id) {
    if (!Layer::init()) return false;
    screen_ = &screenInfo(id);
    if (screen_->squeezed && isIphone5) setScaleX(kTallScreenSqueeze);
    // A row holding -1 leaves the global alone, so the level selection still finds the value set
    // before it was built.
    if (screen_->viewNo != kKeepsViewNo) View_No = screen_->viewNo;
    return true;
}

void ScreenLayer::wireInput() { wireInput(screen_ ? screen_->wiring : Wiring{}); }

void ScreenLayer::wireInput(const Wiring& w) {
    EventDispatcher& d = Director::getInstance()->dispatcher();
    if (w.keyListener) {
        keyListener_ = KeyListener::create();
        keyListener_->onKeyReleased = [this](KeyCode k, Event* e) { onKeyReleased(k, e); };
        d.addEventListenerWithSceneGraphPriority(keyListener_.get(), this);
        // Starts off, so the back key is ignored until EnabledKeyBack() runs, which the wiring may
        // schedule for one second later.
        keyListener_->setEnabled(false);
        if (w.enableKeyBackAfterOneSecond) scheduleOnce("EnabledKeyBack", [this](float) { EnabledKeyBack(); }, 1.0f);
    }
    if (w.touchListener) {
        touchListener_ = TouchListener::create();
        touchListener_->setSwallowTouches(w.swallowTouches);
        touchListener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
        touchListener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
        touchListener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
        d.addEventListenerWithSceneGraphPriority(touchListener_.get(), this);
    }
    if (w.switchDispatcherOn) d.setEnabled(true);
    if (w.perFrameUpdate) scheduleUpdate();
}

Vec2 ScreenLayer::touchPoint(Touch* touch) {
    Vec2 gl = Director::getInstance()->convertToGL(touch->getLocationInView());
    location = convertToNodeSpace(gl);
    return location;
}

void ScreenLayer::announce(std::string_view className) {
    screenName_ = className;
    trace::Event("screen").str("name", className);
}
void ScreenLayer::announce() { announce(screen_ ? screen_->name : "ScreenLayer"); }

void ScreenLayer::reportState(StateReport& r) const {
    r.add("touch", touchListener_ && touchListener_->isEnabled());
    r.add("key_back", keyListener_ && keyListener_->isEnabled());
    reportScreenState(r);
}

std::string ScreenLayer::outOfRange(const char* name, int v, int lo, int hi) {
    // Both bounds count as inside: with 1..4, a value of 4 gives an empty string and 5 gives "NAME
    // is 5, outside 1..4".
    if (v >= lo && v <= hi) return {};
    return std::string(name) + " is " + std::to_string(v) + ", outside " + std::to_string(lo) + ".." + std::to_string(hi);
}
