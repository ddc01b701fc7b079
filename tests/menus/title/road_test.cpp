// From start-up to the level selection the way a player goes.
#include <gtest/gtest.h>

#include "engine/director/director.h"
#include "game/frame/globals.h"
#include "game/menus/levelselection/level_selection.h"
#include "game/menus/levelselection/level_selection_internal.h"
#include "game/menus/title/title_internal.h"
#include "tests/support/game_harness.h"

namespace {

TEST(Road, StartUpSplashTitlePlayLevelSelection) {
    GameHarness h;
    h.boot();
    h.frames(1);
    EXPECT_EQ(h.scene()->getName(), "SplashScreen");

    // Together with the frame above this runs just past eight seconds, when the splash hands over
    // to the title.
    h.seconds(8.0);
    MainScreen* title = h.screen<MainScreen>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(View_No, 0);

    h.seconds(2.0);
    const reef::Vec2 play = GameHarness::centreOf(TitleInternals::parts(*title).play);
    h.tap(play.x, play.y);
    // One second from the tap to the start of the fade, half a second of fade, and 0.1 s to spare,
    // so the transition is over when it is checked.
    h.seconds(1.0 + 0.5 + 0.1);
    LevelSelection* levels = h.screen<LevelSelection>();
    ASSERT_NE(levels, nullptr);
    EXPECT_FALSE(reef::Director::getInstance()->isInTransition());
    EXPECT_EQ(View_No, 1);
    EXPECT_FLOAT_EQ(LevelSelectionInternals::parts(*levels).strip->getPositionX(), 0);
    EXPECT_EQ(h.count("music", "level screen.mp3"), 1u);

    // Keeps the lines that name one of the three screens, in trace order. The whole list is
    // compared, so a screen that is skipped, repeated or out of order fails the test.
    std::vector<std::string> shown;
    for (const std::string& line : h.events("screen"))
        for (const char* name : {"SplashScreen", "MainScreen", "LevelSelection"})
            if (line.find(std::string("\"") + name + "\"") != std::string::npos) shown.emplace_back(name);
    EXPECT_EQ(shown, (std::vector<std::string>{"SplashScreen", "MainScreen", "LevelSelection"}));
}

}  // namespace
