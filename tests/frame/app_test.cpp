// Start-up, the device profile, the view keys, the scale rule, and leaving
// and returning to the app.
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/director/glview.h"
#include "engine/storage/user_defaults.h"
#include "engine/time/frame_time.h"
#include "game/frame/app_delegate.h"
#include "game/frame/globals.h"
#include "game/frame/scale.h"
#include "game/frame/screen_table.h"
#include "tests/support/game_harness.h"

using namespace reef;

namespace {
// Returns the index of the first line holding the text, or npos when there is none. As npos is the
// largest size_t, a missing line compares as later than all others, which the order checks below
// have to allow for.
std::size_t indexOf(const std::vector<std::string>& lines, std::string_view needle) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(needle) != std::string::npos) return i;
    return std::string::npos;
}
}  // namespace

// The order of start-up is read from the trace: each step is found by its first matching line and
// the indexes must rise. The profile, the view settings and the first screen are checked
// afterwards.
TEST(StartUp, RunsInOrderAndFixesTheProfileAndTheView) {
    GameHarness h;
    h.boot();
    const auto& t = h.trace;
    const std::size_t ad = indexOf(t, "\"key\":\"AdScaleRatio\"");
    const std::size_t sr = indexOf(t, "\"key\":\"Scale_Ratio\"");
    const std::size_t grav = indexOf(t, "\"key\":\"Ad_Gravity_Bottom\",\"value\":true");
    const std::size_t analytics = indexOf(t, "\"method\":\"setTrackerWithTrackingId\"");
    const std::size_t firstScreen = indexOf(t, "\"ev\":\"scene\"");
    // Only the last link of the chain needs this check. A missing earlier line has index npos and
    // fails the comparison where it stands on the left, but a missing scene would let the last
    // comparison pass.
    ASSERT_NE(firstScreen, std::string::npos);
    EXPECT_LT(ad, sr);
    EXPECT_LT(sr, grav);
    EXPECT_LT(grav, analytics);
    EXPECT_LT(analytics, firstScreen);
    EXPECT_NE(t[analytics].find(LAGOONETTA_ANALYTICS_ID), std::string::npos);
    // Written and flushed: a fresh load of the file sees them.
    UserDefaults::get().open(h.dataDir + "/defaults.xml");
    EXPECT_TRUE(UserDefaults::get().getBoolForKey("Ad_Gravity_Bottom"));
    EXPECT_FLOAT_EQ(UserDefaults::get().getFloatForKey("Scale_Ratio"), 1.0f);

    EXPECT_TRUE(isIphone5);
    EXPECT_EQ(I5_Width, 132);
    EXPECT_EQ(I5_Height, 44);
    Director* d = Director::getInstance();
    EXPECT_FALSE(d->isDisplayStats());
    EXPECT_DOUBLE_EQ(d->getAnimationInterval(), reef::kFrameSeconds);
    EXPECT_EQ(d->getWinSize(), Size(1024, 768));
    EXPECT_EQ(d->getOpenGLView()->name(), "AndroidSampleProject");
    const GLContextAttrs a = GLView::getGLContextAttrs();
    EXPECT_EQ(a.depth, 24);
    EXPECT_EQ(a.stencil, 8);
    EXPECT_EQ(a.multisamples, 0);
    // One frame is stepped before the running scene is read.
    h.frames(1);
    ASSERT_NE(d->getRunningScene(), nullptr);
    EXPECT_EQ(d->getRunningScene()->getName(), "SplashScreen");
}

// Entering twice in one process must leave the current application and the engine's own instance
// as the same object. The two log lines show that both entries really ran.
TEST(StartUp, ASecondNativeEntryLeavesOneApplication) {
    GameHarness h;
    lagoonettaNativeEntry();
    AppDelegate* first = currentApplication();
    lagoonettaNativeEntry();
    EXPECT_NE(currentApplication(), nullptr);
    EXPECT_EQ(reef::Application::getInstance(), currentApplication());
    EXPECT_EQ(h.count("log", "\"tag\":\"main\""), 2u);
    (void)first;
}

TEST(StartUp, ExactFitStretchesTheDesignAreaOverAnyWindow) {
    GameHarness h;
    // The window size is set before boot, so start-up itself has to work out the stretch. The axes
    // scale separately: 2048 / 1024 = 2 across and 600 / 768 = 0.78125 down, while the design size
    // stays 1024 by 768.
    Director::getInstance()->getOpenGLView()->setFrameSize(2048, 600);
    h.boot();
    EXPECT_EQ(Director::getInstance()->getWinSize(), Size(1024, 768));
    EXPECT_EQ(Director::getInstance()->getOpenGLView()->getScale(), Vec2(2.0f, 600.0f / 768.0f));
}

TEST(ScaleRule, LongerSideAgainst1024ShorterAgainst768) {
    // Window size, then the expected scale of each axis. For 600 by 800 the height is the longer
    // side, so x is 600 / 768 and y is 800 / 1024, both 0.78125.
    struct Case { float w, h; double sx, sy; };
    const Case cases[] = {
        {1024, 768, 1.0, 1.0},            // landscape design size
        {2048, 1536, 2.0, 2.0},           // landscape, doubled
        {768, 1024, 1.0, 1.0},            // portrait: the denominators swap
        {600, 800, 600.0 / 768, 800.0 / 1024},
        {1000, 1000, 1000.0 / 1024, 1000.0 / 1024},  // square: both against 1024
    };
    for (const Case& c : cases) {
        DesignScale s = designScaleFor({c.w, c.h});
        EXPECT_DOUBLE_EQ(s.x, c.sx) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(s.y, c.sy) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(s.mean, (c.sx + c.sy) / 2);
    }
}

// Each case boots a fresh game, sets the two sound switches, leaves the app and comes back. Both
// volumes must be zero while away, and on return only a channel whose switch is on may be heard.
TEST(Lifecycle, BackgroundSilencesAndForegroundRestoresOnlySwitchedOnChannels) {
    struct Case { int music, effects; float musicAfter, effectsAfter; };
    for (Case c : {Case{1, 1, 1.0f, 1.0f}, Case{0, 1, 0.0f, 1.0f}, Case{1, 0, 1.0f, 0.0f}}) {
        GameHarness h;
        h.boot();
        h.frames(2);
        ::music = c.music;
        ::effects = c.effects;
        AudioEngine::get().setBackgroundMusicVolume(c.music ? 1.0f : 0.0f);
        // Switched-off effects start at 0.001 rather than zero, yet exactly 0 is expected after
        // the return. Putting back the volume from before would fail the third case.
        AudioEngine::get().setEffectsVolume(c.effects ? 1.0f : 0.001f);
        // Drops what boot and the first frames traced, so the lines found below come from this
        // trip to the background and back.
        h.clearTrace();
        currentApplication()->applicationDidEnterBackground();
        EXPECT_TRUE(Director::getInstance()->isPaused());
        EXPECT_EQ(AudioEngine::get().getBackgroundMusicVolume(), 0.0f);
        EXPECT_EQ(AudioEngine::get().getEffectsVolume(), 0.0f);
        EXPECT_TRUE(h.has("effects_pause_all"));
        const double clockBefore = Director::getInstance()->clock();
        // Five seconds of frames are run while paused, and the clock is compared exactly, so even
        // one step of progress would fail.
        h.seconds(5);
        EXPECT_EQ(Director::getInstance()->clock(), clockBefore);  // nothing moves while away
        currentApplication()->applicationWillEnterForeground();
        EXPECT_FALSE(Director::getInstance()->isPaused());
        EXPECT_TRUE(h.has("effects_resume_all"));
        EXPECT_EQ(AudioEngine::get().getBackgroundMusicVolume(), c.musicAfter);
        EXPECT_EQ(AudioEngine::get().getEffectsVolume(), c.effectsAfter);
        EXPECT_TRUE(h.has("director", "paused"));
        EXPECT_TRUE(h.has("director", "resumed"));
    }
}

// Looks up each row by its own name and then starts it in a harness of its own, so no screen
// inherits state from the row before.
TEST(ScreenTable, EveryRowBuildsItsScreenAndIsFoundByName) {
    for (const ScreenInfo& info : allScreens()) {
        SCOPED_TRACE(info.name);
        // The lookup reports success by its return value and the id through this variable, so the
        // assertion must come before the id is compared.
        ScreenId found{};
        ASSERT_TRUE(screenByName(info.name, found));
        EXPECT_EQ(found, info.id);
        GameHarness h;
        h.start(info.id);
        h.frames(2);
        EXPECT_TRUE(h.has("screen", std::string("\"name\":\"") + info.name + "\""));
    }
}

// The activities are the rows with a level, level 1 first; each level opens
// its own and anything else the level selection.
TEST(ScreenTable, TheActivitiesAreTheRowsWithALevel) {
    EXPECT_EQ(kLevelCount, 4);
    for (int level = 1; level <= kLevelCount; ++level) {
        // Levels count from 1 but the activity array and activityIndex count from 0: level 3 is
        // entry 2.
        const ScreenId id = screenForLevel(level);
        EXPECT_EQ(screenInfo(id).viewNo, level);
        EXPECT_EQ(kActivityScreens[std::size_t(level - 1)], id);
        EXPECT_EQ(activityIndex(id), level - 1);
    }
    // The values just outside the range, 0 and 5 with four levels, and a negative one must fall
    // back to the level selection instead of indexing the table.
    for (int level : {0, -1, kLevelCount + 1}) EXPECT_EQ(screenForLevel(level), ScreenId::LevelSelection);
    // For a screen that is no activity the index is -1, so callers must test it before using it as
    // a subscript.
    for (ScreenId id : {ScreenId::Splash, ScreenId::Title, ScreenId::LevelSelection}) EXPECT_EQ(activityIndex(id), -1);
}
