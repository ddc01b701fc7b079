// A whole visit, the way a child plays it: water, shampoo, rinse, towel,
// soap, rinse, towel, a flower, a bubble colour; the reward; out through the
// panel and the popup.
#include <string>

#include "game/frame/screen_table.h"
#include "game/menus/panel/panel_internal.h"
#include "game/menus/panel/setting_panel.h"
#include "tests/activities/bath/bath_fixture.h"
#include "engine/time/frame_time.h"

using namespace reef;

namespace {

constexpr double kFrame = reef::kFrameSeconds;

}  // namespace

TEST_F(BathTest, AChildsVisitCompletesTheBathAndLeavesThroughThePanel) {

    // Water first: the tools come only with a full tub.
    fillTub();
    EXPECT_EQ(played("i wish to have a bath today.mp3"), 1u);
    EXPECT_FALSE(state().tubFull);

    // Shampoo: pour, wait for the blob, rub it in.
    pourShampoo(1);
    ASSERT_EQ(state().hairState, bath::Hair::Poured);
    h.seconds(2.4);
    rubHair();
    ASSERT_EQ(state().hairState, bath::Hair::Foamed);
    EXPECT_TRUE(state().shampooDone);

    // Rinse it off; the rinse ends by itself and readies the towel.
    h.seconds(0.3);
    showerTap();
    EXPECT_EQ(state().showerMode, bath::Shower::Rinse);
    h.seconds(3.6);
    ASSERT_TRUE(state().towelReady);
    EXPECT_EQ(state().hairState, bath::Hair::Clean);
    dryAll();
    ASSERT_TRUE(state().towelDone);
    EXPECT_FALSE(state().towelReady);

    // Soap: twenty applications foam the body; one soap line at most.
    h.seconds(0.6);
    soap(21);
    ASSERT_EQ(state().bodyState, bath::Body::Foamed);
    EXPECT_TRUE(state().soapDone);
    h.seconds(0.6);
    const std::size_t soapLines = played("wow that's my favorite soap.mp3") + played("this soap is awesome.mp3") +
                                  played("the soap is so nice.mp3");
    EXPECT_EQ(soapLines, 1u);

    showerTap();
    h.seconds(3.6);
    ASSERT_TRUE(state().towelReady);
    EXPECT_EQ(state().bodyState, bath::Body::Clean);
    dryAll();
    EXPECT_EQ(state().stageCount, 4);

    // Flowers, then the sixth activity: a bubble colour.
    h.seconds(0.3);
    tapNode(parts().flowerIcons[0]);
    h.seconds(0.3);
    EXPECT_EQ(state().stageCount, 5);
    tapNode(parts().bubbleIcons[0]);
    ASSERT_EQ(state().stageCount, 6);
    const double sixth = lastPlayed("ToolApplyParticle.mp3");

    h.seconds(0.9);
    EXPECT_EQ(played("ViewCmplt_StarParticle.mp3"), 0u);
    h.seconds(0.3);
    ASSERT_EQ(played("ViewCmplt_StarParticle.mp3"), 1u);
    EXPECT_NEAR(firstPlayed("ViewCmplt_StarParticle.mp3") - sixth, 1.0, kFrame + 0.002);

    // The level button pulses for ever: at its widest a second after the burst.
    Sprite* level = parts().settingPanel ? PanelInternals::parts(*parts().settingPanel).levelButton : nullptr;
    ASSERT_NE(level, nullptr);
    EXPECT_GT(level->getNumberOfRunningActions(), 0);
    h.seconds(0.8);
    EXPECT_NEAR(level->getScaleX(), 1.1f, 0.02f);

    // Playing on never plays the reward again.
    h.seconds(0.3);
    tapNode(parts().flowerIcons[1]);
    h.seconds(2.0);
    EXPECT_EQ(played("ViewCmplt_StarParticle.mp3"), 1u);

    // Out: the level button, then "Yes".
    tapNode(level);
    h.seconds(0.6);
    auto buttons = h.findByImage("Exit_PopupBtn.png");
    ASSERT_EQ(buttons.size(), 2u);
    Node* yes = GameHarness::centreOf(buttons[0]).x < GameHarness::centreOf(buttons[1]).x ? buttons[0] : buttons[1];
    tapNode(yes);
    h.seconds(0.7);
    ASSERT_NE(h.scene(), nullptr);
    EXPECT_EQ(h.scene()->getName(), "LevelSelection");
}

// The visit script (which the tour plays too) makes the same visit.
TEST_F(BathTest, TheTourScriptPlaysTheSameVisit) {
    bool rewarded = false;
    std::string error;
    ASSERT_TRUE(h.playScript(BATH_VISIT_SCRIPT, &error, 600, [&] {
        rewarded = h.screen<BathView>() && BathInternals::state(*h.screen<BathView>()).stageCount == 6;
    })) << error;
    EXPECT_TRUE(rewarded);
    EXPECT_EQ(played("ViewCmplt_StarParticle.mp3"), 1u);
    ASSERT_NE(h.scene(), nullptr);
    EXPECT_EQ(h.scene()->getName(), "LevelSelection");
}
