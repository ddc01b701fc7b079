// The exit popup over the test activity: the freeze, the two answers, and
// its own more-apps button.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/label.h"
#include "game/frame/globals.h"
#include "game/menus/moreapps/more_app_btn_common.h"
#include "game/menus/panel/panel_internal.h"
#include "game/menus/popup/popup_internal.h"
#include "game/menus/popup/yes_no_popup_layout.h"
#include "tests/menus/overlays/test_activity.h"

using namespace reef;

namespace {

constexpr double kFrame = GameHarness::kFrame;
// Matches the quoted name field of a trace line, so the same word elsewhere in a line does not
// count.
constexpr const char* kLevelSelectionScene = "\"name\":\"LevelSelection\"";

// Every test starts with the popup already open. If it did not open, the fatal check in SetUp
// keeps the test body from running on a null pointer.
class PopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        pop = f.openPopup();
        ASSERT_NE(pop, nullptr);
    }
    YES_NO_Popup::Parts& parts() { return PopupInternals::parts(*pop); }
    // Taps the button and steps until the popup has gone (or `limit` s).
    double answerNoAndWait(double limit = 1.0) {
        f.tapNode(parts().no);
        // The loop steps single frames, so the returned clock time is within a frame of the moment
        // the popup went. Running out of time returns the clock too, so a caller that depends on
        // the closing must check popup() itself.
        const double until = h.now() + limit;
        while (f.popup() && h.now() < until) h.frames(1);
        return h.now();
    }
    std::vector<Label*> labelsOf(Node* n) {
        std::vector<Label*> out;
        for (const Ptr<Node>& c : n->getChildren())
            if (c->kind() == NodeKind::Label) out.push_back(static_cast<Label*>(c.get()));
        return out;
    }

    GameHarness h;
    // Declared after h because it is built from h; in this order it is also destroyed first.
    OverlayFixture f{h};
    YES_NO_Popup* pop = nullptr;
};

TEST_F(PopupTest, BuildCallsAndElements) {
    const std::size_t from = h.trace.size();
    // A second popup, never added to a scene, so that the trace from this point holds the calls of
    // its construction alone. The element checks further down go through parts() and so look at
    // the popup that SetUp opened.
    Ptr<YES_NO_Popup> p = YES_NO_Popup::create();
    // The popup's own calls; its more-apps button comes with PauseMethod.
    EXPECT_EQ(h.hostMethods(from), (std::vector<std::string>{"sendScreen", "mainScreenFalse", "hideMore"}));
    EXPECT_TRUE(h.has("host", "Fixerly : YES_NO_Popup"));

    ASSERT_NE(parts().dim, nullptr);
    EXPECT_EQ(parts().dim->getPosition(), Vec2(512, 384));
    EXPECT_EQ(parts().dim->getGlobalZOrder(), 500.0f);
    EXPECT_EQ(parts().dim->getChildrenCount(), 4u);
    EXPECT_EQ(parts().container->getPosition(), Vec2(0, -20));
    EXPECT_EQ(parts().board->getPosition(), Vec2(884, 576));
    EXPECT_EQ(parts().board->getGlobalZOrder(), 500.0f);

    struct Row {
        Sprite* button;
        const char* text;
    } rows[] = {{parts().yes, "Yes"}, {parts().no, "No"}};
    for (const Row& r : rows) {
        EXPECT_EQ(r.button->getGlobalZOrder(), 500.0f) << r.text;
        auto labels = labelsOf(r.button);
        // The button has exactly one label of its own, so the caption cannot be doubled unnoticed.
        ASSERT_EQ(labels.size(), 1u) << r.text;
        EXPECT_EQ(labels[0]->getString(), r.text);
        EXPECT_EQ(labels[0]->fontName(), "arialbd_0.ttf");
        EXPECT_EQ(labels[0]->fontSize(), 40.0f);
        EXPECT_EQ(labels[0]->outlineWidth(), 2);
        EXPECT_EQ(labels[0]->outlineColour(), (Color4B{0, 0, 0, 255}));
        EXPECT_EQ(labels[0]->getGlobalZOrder(), 500.0f);
        EXPECT_EQ(labels[0]->getPosition(), Vec2(60, 28));  // the button's centre
    }
    auto texts = labelsOf(parts().container);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->getString(), "Are You Sure You Want To Exit?");
    EXPECT_EQ(texts[0]->fontName(), "arialbd_0.ttf");
    EXPECT_EQ(texts[0]->fontSize(), 30.0f);
    EXPECT_EQ(texts[0]->getPosition(), Vec2(881, 580));
    EXPECT_EQ(texts[0]->dimensions(), Size(400, 200));
    EXPECT_EQ(texts[0]->hAlign(), TextHAlign::Center);
    EXPECT_EQ(texts[0]->getGlobalZOrder(), 500.0f);

    ASSERT_NE(parts().moreApps, nullptr);
    // The second popup is still alive here, yet the global names the button of the open one:
    // building a popup is not enough to replace it.
    EXPECT_EQ(MoreBTNExit, parts().moreApps);
    EXPECT_EQ(parts().moreApps->getParent(), parts().container);
    EXPECT_EQ(parts().moreApps->getLocalZOrder(), 100);
    EXPECT_EQ(parts().moreApps->button()->getPosition(), Vec2(1020, 520));
    EXPECT_EQ(parts().moreApps->button()->getGlobalZOrder(), 500.0f);
    EXPECT_TRUE(pop->touchListener()->isSwallowTouches());
}

// Checks the layout function directly for both window sizes; the popup opened by SetUp plays no
// part. In portrait the dim layer is centred across, 384 of 768, but stands 40 points above the
// middle height of 512.
TEST_F(PopupTest, PortraitWindowUsesTheLargerLayout) {
    const popup::Frame land = popup::frameFor({1024, 768});
    EXPECT_EQ(land.container, Vec2(0, -20));
    EXPECT_EQ(land.containerScale, 1.0f);
    const popup::Frame port = popup::frameFor({768, 1024});
    EXPECT_EQ(port.container, Vec2(-600, -270));
    EXPECT_EQ(port.containerScale, 1.2f);
    EXPECT_EQ(port.dim, Vec2(384, 552));
}

TEST_F(PopupTest, ActivityStandsStillWhileOpenAndGoesOnFromThereAfterNo) {
    Sprite* mover = f.act->mover;
    const float frozenX = mover->getPositionX();
    const int updates = f.act->updates;
    // Shows that the activity was really running before the popup opened; a mover that never
    // started would also pass the standstill checks.
    ASSERT_GT(frozenX, TestActivity::kMoverStartX);
    h.seconds(2.0);
    EXPECT_EQ(mover->getPositionX(), frozenX);
    EXPECT_EQ(f.act->updates, updates);
    EXPECT_FALSE(f.act->voiceFired);

    const double resumedAt = answerNoAndWait();
    ASSERT_EQ(f.popup(), nullptr);
    // Frames may run between the resume and the moment the loop sees the popup gone, so two frames
    // of movement are allowed.
    EXPECT_NEAR(mover->getPositionX(), frozenX, TestActivity::kMoverSpeed * 2 * kFrame);

    // The timer keeps what was left of it when the popup opened.
    const double activeBefore = (frozenX - TestActivity::kMoverStartX) / TestActivity::kMoverSpeed;
    // The mover's x gives the time the activity ran before the freeze. At x = 350, for example, it
    // had run (350 - 300) / 100 = 0.5 s, which leaves 2.5 s of the 3 s delay.
    const double left = TestActivity::kVoiceDelay - activeBefore;
    // Looks two frames before and two frames after the due time. A timer that ran on during the 2
    // s freeze would fire too early, and one that started afresh would fire too late. The mover's
    // 4 s outlast the 3 s delay, so it is still moving here.
    f.runUntil(resumedAt + left - 2 * kFrame);
    EXPECT_FALSE(f.act->voiceFired);
    EXPECT_NEAR(mover->getPositionX(), frozenX + TestActivity::kMoverSpeed * (left - 2 * kFrame), 2.0);
    f.runUntil(resumedAt + left + 2 * kFrame);
    EXPECT_TRUE(f.act->voiceFired);
    EXPECT_GT(f.act->updates, updates);
}

TEST_F(PopupTest, NoTouchReachesTheActivityWhileOpen) {
    const int began = f.act->touchesBegan;
    // Three kinds of touch: a tap on empty ground, a drag, and a tap on the level button under the
    // popup. The last must neither change the button's opacity nor open a second popup.
    h.tap(512, 200);
    h.drag(300, 300, 600, 300, 0.2);
    const Vec2 b = f.levelButton();
    h.tap(b.x, b.y);
    h.seconds(0.6);
    EXPECT_EQ(f.act->touchesBegan, began);
    EXPECT_EQ(PanelInternals::parts(*f.act->panel).levelButton->getOpacity(), 255);
    EXPECT_EQ(f.popupCount(), 1);

    // After "No" the activity and its panel take touches again.
    answerNoAndWait();
    h.tap(512, 200);
    EXPECT_EQ(f.act->touchesBegan, began + 1);
    h.tap(b.x, b.y);
    h.seconds(0.6);
    // The old popup has closed by now, so this one was opened by the tap just made, which shows
    // that the panel reacts again.
    EXPECT_EQ(f.popupCount(), 1);
}

TEST_F(PopupTest, YesLeadsToANewLevelSelectionHalfASecondAfterTheTap) {
    const std::size_t from = h.trace.size();
    const double t0 = h.now();
    f.tapNode(parts().yes);
    EXPECT_EQ(h.count("effect", "common tap.mp3"), 1u);
    // One frame on either side of each deadline pins the timing: the host calls come at 0.4 s and
    // the new scene at 0.5 s, neither of them earlier.
    f.runUntil(t0 + 0.4 - kFrame);
    EXPECT_TRUE(h.hostMethods(from).empty());
    EXPECT_FALSE(h.has("scene", kLevelSelectionScene));
    f.runUntil(t0 + 0.4 + kFrame);
    EXPECT_EQ(h.hostMethods(from), (std::vector<std::string>{"adshow", "showInterstitialAd"}));
    // The activity runs again for the last moment.
    const float x = f.act->mover->getPositionX();
    f.runUntil(t0 + 0.5 - kFrame);
    EXPECT_GT(f.act->mover->getPositionX(), x);
    EXPECT_FALSE(h.has("scene", kLevelSelectionScene));
    f.runUntil(t0 + 0.5 + kFrame);
    EXPECT_EQ(h.count("scene", kLevelSelectionScene), 1u);
    EXPECT_EQ(MoreBTNExit, nullptr);
    // The extra second would reveal a second scene change; the count has to stay at one.
    h.seconds(1.0);
    EXPECT_EQ(h.count("scene", kLevelSelectionScene), 1u);
    ASSERT_NE(h.scene(), nullptr);
    EXPECT_EQ(h.scene()->getName(), "LevelSelection");
}

TEST_F(PopupTest, NoClosesAfterFourTenthsAndLeavesTheAdsInOrder) {
    const std::size_t from = h.trace.size();
    const double t0 = h.now();
    f.tapNode(parts().no);
    f.runUntil(t0 + 0.4 - kFrame);
    EXPECT_EQ(f.popupCount(), 1);
    f.runUntil(t0 + 0.4 + kFrame);
    EXPECT_EQ(f.popupCount(), 0);
    // Only one host call here, where "Yes" makes two: declining asks for no interstitial.
    EXPECT_EQ(h.hostMethods(from), (std::vector<std::string>{"adshow"}));
    // A19: the global does not outlive its popup.
    EXPECT_EQ(MoreBTNExit, nullptr);
    h.seconds(1.0);
    EXPECT_FALSE(h.has("scene", kLevelSelectionScene));
}

// One pair of answers, tapped in this order. The name becomes part of the test's name, so each row
// needs its own, made of letters and digits.
struct SecondTap {
    const char* name;
    bool firstYes;
    bool secondYes;
};
// GoogleTest finds this by argument lookup, so it has to stay in the namespace of SecondTap.
// Without it a failure would print the struct as raw bytes.
void PrintTo(const SecondTap& c, std::ostream* os) { *os << c.name; }

class PopupSecondTap : public PopupTest, public ::testing::WithParamInterface<SecondTap> {};

TEST_P(PopupSecondTap, IsIgnoredDuringTheDelay) {
    const SecondTap c = GetParam();
    // Both buttons are looked up before the first tap. The second tap comes 0.2 s later, inside
    // the 0.4 s delay, while the popup still stands. The wait of 1.5 s then covers the closing and
    // the scene change, so every expected count follows from the first answer alone.
    Sprite* first = c.firstYes ? parts().yes : parts().no;
    Sprite* second = c.secondYes ? parts().yes : parts().no;
    f.tapNode(first);
    h.seconds(0.2);
    f.tapNode(second);
    h.seconds(1.5);
    EXPECT_EQ(h.count("effect", "common tap.mp3"), 1u);
    EXPECT_EQ(h.count("host", "adshow"), 1u);
    EXPECT_EQ(h.count("host", "showInterstitialAd"), c.firstYes ? 1u : 0u);
    EXPECT_EQ(h.count("scene", kLevelSelectionScene), c.firstYes ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Answers, PopupSecondTap,
                         ::testing::Values(SecondTap{"YesYes", true, true}, SecondTap{"YesNo", true, false},
                                           SecondTap{"NoNo", false, false}, SecondTap{"NoYes", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupTest, BackKeyDoesNothing) {
    h.seconds(1.1);
    ASSERT_TRUE(pop->keyListener()->isEnabled());  // live, and still does nothing
    const std::size_t from = h.trace.size();
    h.back();
    h.seconds(1.0);
    EXPECT_EQ(f.popupCount(), 1);
    // The activity counts key releases, so zero shows that the key did not pass through the popup
    // to the screen beneath.
    EXPECT_EQ(f.act->keys, 0);
    EXPECT_TRUE(h.hostMethods(from).empty());
    EXPECT_EQ(h.scene()->getName(), "TestActivity");
}

TEST_F(PopupTest, NoTakesTheMoreAppsPlaceWhileThatIsHidden) {
    h.frames(1);
    EXPECT_EQ(parts().yes->getPosition(), Vec2(745, 520));
    // With the more-apps button hidden, "No" stands 140 points further right, at 1027, close to
    // that button's place at 1020. Once it shows, "No" goes back to 887, while "Yes" stays at 745
    // throughout.
    EXPECT_EQ(parts().no->getPosition(), Vec2(887 + 140, 520));
    // The button appears once the flag is set and the path names an image that exists, hence the
    // copied file. The frames that follow let the open popup notice the change and lay itself out
    // again.
    isMoreAppShowFromService = true;
    MoreAppPath = copyPackedImage(h, "level_btn.png", "promo.png");
    h.frames(2);
    ASSERT_TRUE(parts().moreApps->button()->isVisible());
    EXPECT_EQ(parts().yes->getPosition(), Vec2(745, 520));
    EXPECT_EQ(parts().no->getPosition(), Vec2(887, 520));
}

TEST_F(PopupTest, ItsMoreAppsButtonTakesPressesAndThePopupStays) {
    isMoreAppShowFromService = true;
    MoreAppPath = copyPackedImage(h, "level_btn.png", "promo.png");
    h.frames(2);
    Sprite* more = parts().moreApps->button();
    ASSERT_TRUE(more->isVisible());
    f.tapNode(more);
    f.tapNode(more);
    h.seconds(1.0);
    // Both taps reach the host, unlike the two answers, of which only the first tap counts. The
    // button makes no tap sound, and the popup stays open.
    EXPECT_EQ(h.count("host", "MoreAppBTNOnClickListenerF"), 2u);
    EXPECT_EQ(h.count("effect", "common tap.mp3"), 0u);
    EXPECT_EQ(f.popupCount(), 1);
}

// F2: a swim or a drink beneath may have switched input off; "No" gives
// that back instead of leaving input live.
TEST(PopupInputSwitch, NoRestoresTheSwitchAsTheActivityHadIt) {
    for (bool wasOn : {false, true}) {
        SCOPED_TRACE(wasOn ? "was on" : "was off");
        // A new harness for each round, so the switch left off by one round does not carry over
        // into the next.
        GameHarness h;
        OverlayFixture f(h);
        EventDispatcher& d = Director::getInstance()->dispatcher();
        const Vec2 b = f.levelButton();
        h.tap(b.x, b.y);
        h.seconds(0.2);
        // Set between the tap and the popup's arrival: the tap needs input on to be delivered, and
        // the popup has to find the switch as a running animation would have left it. The 0.2 s
        // and 0.4 s together exceed the 0.5 s that openPopup allows.
        d.setEnabled(wasOn);
        h.seconds(0.4);
        YES_NO_Popup* pop = f.popup();
        ASSERT_NE(pop, nullptr);
        EXPECT_TRUE(d.isEnabled());  // the question can be answered
        f.tapNode(PopupInternals::parts(*pop).no);
        h.seconds(0.5);
        EXPECT_EQ(f.popupCount(), 0);
        EXPECT_EQ(d.isEnabled(), wasOn);
    }
}

}  // namespace
