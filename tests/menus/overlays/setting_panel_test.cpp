// The settings panel over the test activity: one press, one popup, and the
// touch always goes on to the activity.
#include <gtest/gtest.h>

#include "engine/input/event_dispatcher.h"
#include "game/frame/globals.h"
#include "game/menus/panel/panel_internal.h"
#include "tests/menus/overlays/test_activity.h"

using namespace reef;

namespace {

// Lays the settings panel over a test activity and follows one press of its level button through
// time. The press takes the button's opacity from 255 to 254, and half a second later the popup
// opens and the opacity returns. Tests note h.now() and use runUntil to look just before and just
// after such a moment. The panel does not swallow touches, so the activity's own counters show
// what reached it.
constexpr double kFrame = GameHarness::kFrame;

class PanelTest : public ::testing::Test {
protected:
    GameHarness h;
    // Built from `h`, so it has to be declared after it: members are constructed in the order they
    // are declared.
    OverlayFixture f{h};
    Sprite* button() const { return PanelInternals::parts(*f.act->panel).levelButton; }
};

TEST_F(PanelTest, BuildAndLevelButton) {
    const std::size_t from = h.trace.size();
    Ptr<SettingPanel> p = SettingPanel::create();
    EXPECT_EQ(h.hostMethods(from), (std::vector<std::string>{"sendScreen", "mainScreenFalse", "hideMore", "hideMore"}));
    EXPECT_TRUE(h.has("host", "Duskhaven : SettingPanel"));
    ASSERT_NE(PanelInternals::parts(*p).levelButton, nullptr);
    // That is (-62, 698), left of the panel's own origin.
    EXPECT_EQ(PanelInternals::parts(*p).levelButton->getPosition(), Vec2(70 - 132, 768 - 70));
    EXPECT_EQ(PanelInternals::parts(*p).levelButton->getOpacity(), 255);
    EXPECT_EQ(p->keyListener(), nullptr);
    ASSERT_NE(p->touchListener(), nullptr);
    EXPECT_FALSE(p->touchListener()->isSwallowTouches());
}

TEST_F(PanelTest, DoubleTapWithinHalfASecondOpensOnePopup) {
    // Taken before the tap, because the half second runs from the press.
    const double t0 = h.now();
    const Vec2 b = f.levelButton();
    h.tap(b.x, b.y);
    EXPECT_EQ(button()->getOpacity(), 254);
    f.runUntil(t0 + 0.2);
    // Comes while the first press is still waiting for its popup, and must add neither a popup nor
    // a sound.
    h.tap(b.x, b.y);
    f.runUntil(t0 + 0.5 - kFrame);
    EXPECT_EQ(f.popupCount(), 0);
    f.runUntil(t0 + 0.5 + kFrame);
    EXPECT_EQ(f.popupCount(), 1);
    EXPECT_EQ(button()->getOpacity(), 255);
    h.seconds(1.0);
    // A popup from the second tap would have been due 0.7 s after the start, long past by now.
    EXPECT_EQ(f.popupCount(), 1);
    EXPECT_EQ(h.count("screen", "YES_NO_Popup"), 1u);
    EXPECT_EQ(h.count("effect", "Other button.mp3"), 1u);
}

TEST_F(PanelTest, TheActivityAlsoSeesThePanelsTouch) {
    const Vec2 b = f.levelButton();
    h.tap(b.x, b.y);
    // One touch on the button reaches the activity as well, once at its start and once at its end.
    EXPECT_EQ(f.act->touchesBegan, 1);
    EXPECT_EQ(f.act->touchesEnded, 1);
    EXPECT_NEAR(f.act->lastTouch.x, 70 - 132, 0.01);
    EXPECT_NEAR(f.act->lastTouch.y, 768 - 70, 0.01);
    EXPECT_EQ(button()->getOpacity(), 254);
}

TEST_F(PanelTest, TouchBesideTheButtonStartsNothing) {
    h.tap(512, 384);
    h.seconds(1.0);
    EXPECT_EQ(f.popupCount(), 0);
    EXPECT_EQ(button()->getOpacity(), 255);
    EXPECT_EQ(h.count("effect", "Other button.mp3"), 0u);
}

TEST_F(PanelTest, PulseGoesToOnePointOneAndBackForEver) {
    f.act->panel->pulseLevelButton();
    const double t0 = h.now();
    for (int cycle = 0; cycle < 3; ++cycle) {
        // A cycle takes 2 s: the largest size comes at 1, 3 and 5 s, the normal one at 2, 4 and 6
        // s.
        f.runUntil(t0 + 2.0 * cycle + 1.0);
        EXPECT_NEAR(button()->getScaleX(), 1.1f, 0.01f) << "cycle " << cycle;
        EXPECT_NEAR(button()->getScaleY(), 1.1f, 0.01f);
        f.runUntil(t0 + 2.0 * cycle + 2.0);
        EXPECT_NEAR(button()->getScaleX(), 1.0f, 0.01f) << "cycle " << cycle;
    }
    // Still running after three full cycles, so the pulse does not end by itself.
    EXPECT_GT(button()->getNumberOfRunningActions(), 0);
}

// F2: a tool picked up during the press's delay hides the panel; the popup
// must not open unseen inside it.
TEST_F(PanelTest, PopupShowsThePanelAHiddenPanelWouldHideIt) {
    const Vec2 b = f.levelButton();
    h.tap(b.x, b.y);
    h.seconds(0.2);
    // Hidden 0.2 s after the press, inside the half-second wait; the next 0.4 s pass the moment
    // when the popup opens.
    f.act->panel->setVisible(false);
    h.seconds(0.4);
    ASSERT_EQ(f.popupCount(), 1);
    EXPECT_TRUE(f.act->panel->isVisible());
}

}  // namespace
