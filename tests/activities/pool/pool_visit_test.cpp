// The whole visit as a script, the reward in another order, and the bursts
// that clear themselves away.
#include <string>
#include <vector>

#include "engine/scene/particle_system.h"
#include "game/menus/panel/panel_internal.h"
#include "game/menus/panel/setting_panel.h"
#include "tests/activities/pool/pool_fixture.h"

using namespace reef;

namespace {

struct Snapshot {
    int doneCount;
    std::size_t stars;
};

int toolBursts(Pool_View* pool) {
    int n = 0;
    for (auto& c : pool->getChildren())
        if (c->kind() == NodeKind::Particles && static_cast<ParticleSystem*>(c.get())->file() == "ToolApplyParticle.plist")
            ++n;
    return n;
}

}  // namespace

TEST_F(PoolTest, TheScriptedVisitCompletesThePoolOnce) {
    std::vector<Snapshot> dumps;
    std::vector<std::string> screenshots;
    std::string error;
    ASSERT_TRUE(h.playScript(
        POOL_VISIT_SCRIPT, &error, 600,
        [&] { dumps.push_back({state().doneCount, played("ViewCmplt_StarParticle.mp3")}); },
        [&](const std::string& name) { screenshots.push_back(name); }))
        << error;
    EXPECT_EQ(screenshots, (std::vector<std::string>{"20_pool", "20_pool_drank", "21_pool_ball", "22_pool_done", "end"}));
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(dumps[0].doneCount, 0);
    EXPECT_EQ(dumps[1].doneCount, 3);
    EXPECT_EQ(dumps[1].stars, 1u);

    EXPECT_EQ(h.screen<Pool_View>(), pool);
    EXPECT_TRUE(state().drinkDone && state().ballDone && state().tubeDone);
    EXPECT_EQ(state().doneCount, 3);
    EXPECT_EQ(played("ViewCmplt_StarParticle.mp3"), 1u);
    EXPECT_EQ(played("drink.mp3"), 2u);  // drunk twice, counted once
    EXPECT_GT(PanelInternals::parts(*parts().settingPanel).levelButton->getNumberOfRunningActions(), 0);
    // Every image and burst the pool names is in the pack.
    EXPECT_EQ(h.count("log", "image not found"), 0u);
    EXPECT_EQ(h.count("log", "particle file not found"), 0u);
}

// Ring, ball, then drink: the reward comes 1.0 s after the third, once,
// and the level button then pulses for good.
TEST_F(PoolTest, TheRewardComesOneSecondAfterTheThirdActivityInAnyOrder) {
    swimTo(parts().tube);
    swimTo(parts().ball);
    ASSERT_EQ(state().doneCount, 2);
    swimTo(parts().ball);  // the same activity again counts nothing
    ASSERT_EQ(state().doneCount, 2);
    EXPECT_EQ(played("ViewCmplt_StarParticle.mp3"), 0u);

    dragToMouth(parts().tableDrinkA);
    int guard = 0;
    while (!state().drinkDone && guard++ < 400) h.frames(1);
    ASSERT_TRUE(state().drinkDone);
    const double doneAt = h.now();
    while (played("ViewCmplt_StarParticle.mp3") == 0 && guard++ < 800) h.frames(1);
    EXPECT_NEAR(h.now() - doneAt, 1.0, 1.5 * kFrame);

    Sprite* button = PanelInternals::parts(*parts().settingPanel).levelButton;
    h.seconds(1.0);
    EXPECT_NEAR(button->getScaleX(), 1.1f, 0.01f);
    drink(parts().tableDrinkB);
    swimTo(parts().tube);
    h.seconds(2);
    EXPECT_EQ(played("ViewCmplt_StarParticle.mp3"), 1u);
    EXPECT_EQ(state().doneCount, 3);
}

// Settling, the return to the chair and a finished drink each leave a burst
// at z 200; once played out it leaves the pool.
TEST_F(PoolTest, BurstsLeaveOncePlayedOut) {
    swimTo(parts().ball);
    ASSERT_EQ(toolBursts(pool), 1);
    Node* burst = nullptr;
    for (auto& c : pool->getChildren())
        if (c->kind() == NodeKind::Particles) burst = c.get();
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->getLocalZOrder(), 200);

    downOn(parts().tableDrinkA);  // back to the chair at 0.5 s
    h.seconds(0.5 + kFrame);
    moveTo(kMouthFinger);
    h.seconds(2.25 + kFrame);
    ASSERT_TRUE(state().drinkDone);
    EXPECT_GE(toolBursts(pool), 1);
    h.seconds(3);
    EXPECT_EQ(toolBursts(pool), 0);
}
