// The more-apps button on its own: waiting for the host, then a button
// whose presses go to the host.
#include <gtest/gtest.h>

#include "game/frame/globals.h"
#include "game/menus/moreapps/more_app_btn_common.h"
#include "tests/menus/overlays/test_activity.h"

using namespace reef;

namespace {

// Runs the more-apps layer in a scene of its own and plays the host's part by setting two globals,
// MoreAppPath and isMoreAppShowFromService. The button stays hidden until the flag is set and the
// file at the path exists, and then keeps that image. Its presses are found again as host lines in
// the harness's trace, counted by the text below.
constexpr const char* kPress = "MoreAppBTNOnClickListenerF";

class MoreAppsButton : public ::testing::Test {
protected:
    void SetUp() override {
        reef::Ptr<Scene> s = MoreAppBTNCommon::createScene();
        h.startWith(s.get());
        layer = h.screen<MoreAppBTNCommon>();
        ASSERT_NE(layer, nullptr);
        // The taps in the tests aim at this point.
        layer->button()->setPosition(500, 400);
        h.frames(1);
    }
    bool shown() const { return layer->button()->isVisible(); }

    GameHarness h;
    MoreAppBTNCommon* layer = nullptr;
};

TEST_F(MoreAppsButton, BuildTellsTheHostItIsNotTheHomeScreen) {
    // Remembers where the trace stands, so that only the calls made by the second layer are
    // compared, not those from SetUp.
    const std::size_t from = h.trace.size();
    Ptr<MoreAppBTNCommon> other = MoreAppBTNCommon::create();
    EXPECT_EQ(h.hostMethods(from), (std::vector<std::string>{"mainScreenFalse", "hideMore"}));
    ASSERT_NE(other->button(), nullptr);
    EXPECT_FALSE(other->button()->isVisible());
    EXPECT_EQ(other->button()->getContentSize(), Size());
}

TEST_F(MoreAppsButton, PathFirstFlagLaterShowsOnTheFirstFrameWithBoth) {
    MoreAppPath = copyPackedImage(h, "level_btn.png", "promo.png");
    // The path alone is not enough, however many frames go by.
    h.frames(5);
    EXPECT_FALSE(shown());
    isMoreAppShowFromService = true;
    h.frames(1);
    EXPECT_TRUE(shown());
    EXPECT_EQ(layer->button()->getContentSize(), Size(100, 100));
    EXPECT_EQ(layer->button()->getPosition(), Vec2(500, 400));
}

TEST_F(MoreAppsButton, KeepsPollingUntilTheFileArrivesThenStops) {
    isMoreAppShowFromService = true;
    // Names a file that is not there yet; the layer has to look again each frame, as one frame
    // after the copy is enough to show it.
    MoreAppPath = h.dataDir + "/later.png";
    h.frames(30);
    EXPECT_FALSE(shown());
    copyPackedImage(h, "level_btn.png", "later.png");
    h.frames(1);
    EXPECT_TRUE(shown());
    // Shown once is shown for good: a new path from the host changes nothing.
    MoreAppPath = copyPackedImage(h, "Exit_PopupBtn.png", "other.png");
    h.frames(3);
    EXPECT_EQ(layer->button()->getImageFile(), h.dataDir + "/later.png");
}

TEST_F(MoreAppsButton, EveryPressReachesTheHostAndNothingElseChanges) {
    isMoreAppShowFromService = true;
    MoreAppPath = copyPackedImage(h, "level_btn.png", "promo.png");
    h.frames(1);
    ASSERT_TRUE(shown());
    for (int i = 0; i < 3; ++i) h.tap(500, 400);
    // The image is 100 by 100 around (500, 400), so it reaches from 450 to 550 across: 530 hits
    // and 600 misses.
    h.tap(530, 430);  // inside the box, off centre
    EXPECT_EQ(h.count("host", kPress), 4u);
    h.tap(600, 400);  // beside it
    EXPECT_EQ(h.count("host", kPress), 4u);
    EXPECT_TRUE(shown());
    EXPECT_EQ(layer->button()->getPosition(), Vec2(500, 400));
}

TEST_F(MoreAppsButton, HiddenButtonReportsNothing) {
    // This point would lie inside the button if it were shown with its image.
    h.tap(520, 420);
    EXPECT_EQ(h.count("host", kPress), 0u);
}

}  // namespace
