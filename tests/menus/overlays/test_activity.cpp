/*
 * Builds a running screen for the overlay tests and drives it with taps. The OverlayFixture
 * constructor puts a TestActivity in a scene, hands that to the harness and steps one frame; the
 * helpers then tap through the harness and search the panel's children afresh on each call, so no
 * popup pointer is kept between calls. The activity records touches and its timer in public
 * members for tests to read.
 */
#include "game/menus/panel/panel_internal.h"
#include "tests/menus/overlays/test_activity.h"

#include <filesystem>

#include "engine/actions/intervals.h"
#include "engine/director/director.h"
#include "engine/time/frame_time.h"
#include "game/frame/globals.h"
#include "game/frame/screen_table.h"
#include "game/common/effects.h"

using namespace reef;

bool TestActivity::init() {
    if (!ScreenLayer::init()) return false;
    setScaleX(0.8f);
    mover = createSprite(this, "Exit_PopupBtn.png", Vec2(kMoverStartX, 300), 1);
    // 400 points in 4 s, so x runs from 300 to 700 and stands at 400 after one second.
    mover->runAction(MoveBy::create(4.0, Vec2(4 * kMoverSpeed, 0)));
    scheduleOnce("voice", [this](float) { voiceFired = true; }, kVoiceDelay);
    Ptr<SettingPanel> p = SettingPanel::create();
    if (p) addChild(p.get(), 100000);
    panel = p.get();
    Wiring w;
    w.perFrameUpdate = true;
    wireInput(w);
    return true;
}

bool TestActivity::onTouchBegan(Touch* t, Event*) {
    lastTouch = touchPoint(t);
    ++touchesBegan;
    return true;
}

void TestActivity::onTouchEnded(Touch* t, Event*) {
    touchPoint(t);
    ++touchesEnded;
}

OverlayFixture::OverlayFixture(GameHarness& harness) : h(harness) {
    applyDeviceProfile();
    Ptr<Scene> s = Scene::create();
    s->setName("TestActivity");
    Ptr<TestActivity> a = createScreen<TestActivity>();
    if (a) s->addChild(a.get());
    act = a.get();
    h.startWith(s.get());
    h.frames(1);
}

Vec2 OverlayFixture::levelButton() const {
    // Unlike popup(), this needs both act and its panel to be non-null.
    return GameHarness::centreOf(PanelInternals::parts(*act->panel).levelButton);
}

YES_NO_Popup* OverlayFixture::popup() const {
    if (!act || !act->panel) return nullptr;
    for (const Ptr<Node>& c : act->panel->getChildren())
        if (auto* p = dynamic_cast<YES_NO_Popup*>(c.get())) return p;
    return nullptr;
}

int OverlayFixture::popupCount() const {
    int n = 0;
    if (!act || !act->panel) return 0;
    for (const Ptr<Node>& c : act->panel->getChildren())
        if (dynamic_cast<YES_NO_Popup*>(c.get())) ++n;
    return n;
}

YES_NO_Popup* OverlayFixture::openPopup() {
    const Vec2 b = levelButton();
    h.tap(b.x, b.y);
    h.seconds(0.5);
    return popup();
}

void OverlayFixture::tapNode(Node* n) {
    const Vec2 p = GameHarness::centreOf(n);
    h.tap(p.x, p.y);
}

// The slack counts a clock that rounding left just short of t as arrived, which avoids one frame
// too many. A t already passed steps nothing.
void OverlayFixture::runUntil(double t) {
    while (h.now() + reef::kClockSlack < t) h.frames(1);
}

std::string copyPackedImage(const GameHarness& h, const std::string& packedName, const std::string& as) {
    const std::string to = h.dataDir + "/" + as;
    std::error_code ec;
    // With an error code a failed copy does not throw, and the path is returned either way.
    std::filesystem::copy_file(std::string(LAGOONETTA_TEST_ASSETS) + "/" + packedName, to,
                               std::filesystem::copy_options::overwrite_existing, ec);
    return to;
}
