// The level selection: the settling time, paging and its ends, the home and
// back ways to the title, and what a thumbnail opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director/director.h"
#include "game/frame/globals.h"
#include "game/frame/screen_table.h"
#include "game/menus/levelselection/level_selection.h"
#include "game/menus/levelselection/level_selection_internal.h"
#include "game/menus/title/main_screen.h"
#include "tests/support/game_harness.h"

namespace {

// Plays the level selection in a GameHarness with taps and measured time, and reads its parts and
// state through LevelSelectionInternals. The global View_No ties the tests together: it chooses
// the page the strip opens on and follows each page turn. The screen takes no touch for its first
// 1.5 s, so most tests that tap let 1.6 s pass first. Whether a press was accepted shows in
// View_No and in the click sounds counted in the trace.
constexpr double kFrame = GameHarness::kFrame;

LevelSelection::Parts& parts(LevelSelection* s) { return LevelSelectionInternals::parts(*s); }
// Levels count from 1 and the array from 0: level 4 is thumbs[3].
reef::Sprite* thumbnail(LevelSelection* s, int level) { return parts(s).thumbs[std::size_t(level - 1)]; }
bool chosen(LevelSelection* s, int level) { return LevelSelectionInternals::state(*s).chosen[std::size_t(level - 1)]; }

class Levels : public ::testing::Test {
protected:
    // View_No has to be set before the start, because the strip takes its position from it when
    // the screen opens.
    void open(int viewNo) {
        View_No = viewNo;
        h.start(ScreenId::LevelSelection);
        h.frames(1);
        ASSERT_NE(screen(), nullptr);
    }
    // Asked for anew each time, since the screen goes away when another one replaces it; a pointer
    // kept from before would then be stale.
    LevelSelection* screen() const { return h.screen<LevelSelection>(); }
    void tapOn(reef::Node* n) {
        const reef::Vec2 c = GameHarness::centreOf(n);
        h.tap(c.x, c.y);
    }
    std::size_t clicks() const { return h.count("effect", "Other button.mp3"); }
    GameHarness h;
};

TEST_F(Levels, TellsTheHostWhereItIsOnBuild) {
    open(1);
    EXPECT_EQ(h.hostMethods(), (std::vector<std::string>{"sendScreen", "mainScreenFalse", "hideMore", "showMore",
                                                        "mainScreenFalse", "hideMore"}));
    EXPECT_TRUE(h.has("host", "Splashkin : LevelSelection"));
}

TEST_F(Levels, RefusesTouchesForTheFirstSecondAndAHalf) {
    open(1);
    // Stops four frames early, as open() has already run one frame; the further 0.1 s below passes
    // the limit.
    h.seconds(1.5 - 4 * kFrame);
    tapOn(parts(screen()).next);
    EXPECT_EQ(View_No, 1);
    EXPECT_EQ(clicks(), 0u);
    h.seconds(0.1);
    tapOn(parts(screen()).next);
    EXPECT_EQ(View_No, 2);
    EXPECT_EQ(clicks(), 1u);
}

TEST_F(Levels, PagingStopsAtBothEndsWithTheButtonDimmed) {
    open(1);
    h.seconds(1.6);
    LevelSelection* s = screen();
    EXPECT_EQ(parts(s).previous->getOpacity(), 150);
    EXPECT_EQ(parts(s).next->getOpacity(), 255);
    tapOn(parts(s).previous);
    EXPECT_EQ(View_No, 1);
    EXPECT_EQ(clicks(), 0u);
    // Three turns lead from page 1 to page 4, each moving the strip 1300 to the left, so it ends
    // at -3900. The 0.6 s let it come to rest, because a press during the move is ignored.
    for (int page = 2; page <= 4; ++page) {
        tapOn(parts(s).next);
        h.seconds(0.6);
        EXPECT_EQ(View_No, page);
        EXPECT_FLOAT_EQ(parts(s).strip->getPositionX(), -1300.0f * float(page - 1));
    }
    EXPECT_EQ(parts(s).next->getOpacity(), 150);
    EXPECT_EQ(parts(s).previous->getOpacity(), 255);
    tapOn(parts(s).next);
    h.seconds(0.6);
    EXPECT_EQ(View_No, 4);
    EXPECT_FLOAT_EQ(parts(s).strip->getPositionX(), -3900.0f);
    // Only the three turns clicked; the presses on the dimmed buttons at both ends made no sound.
    EXPECT_EQ(clicks(), 3u);
    tapOn(parts(s).previous);
    h.seconds(0.6);
    EXPECT_EQ(View_No, 3);
    EXPECT_FLOAT_EQ(parts(s).strip->getPositionX(), -2600.0f);
}

TEST_F(Levels, NextWhileTheStripMovesIsIgnored) {
    open(1);
    h.seconds(1.6);
    tapOn(parts(screen()).next);
    // The strip is still moving 0.2 s after the press, so the second press must not count: page 2,
    // not 3.
    h.seconds(0.2);
    tapOn(parts(screen()).next);
    h.seconds(0.6);
    EXPECT_EQ(View_No, 2);
    EXPECT_FLOAT_EQ(parts(screen()).strip->getPositionX(), -1300.0f);
}

TEST(LevelsOpening, StripOpensOnThePageInViewNo) {
    const struct {
        int viewNo;
        float x;
    } cases[] = {{1, 0}, {2, -1300}, {3, -2600}, {4, -3900}, {0, 0}, {7, 0}};
    // The pages 0 and 7 do not exist and open on the first page.
    for (const auto& c : cases) {
        GameHarness h;
        View_No = c.viewNo;
        LevelSelection* s = h.show<LevelSelection>(ScreenId::LevelSelection);
        ASSERT_NE(s, nullptr);
        EXPECT_FLOAT_EQ(parts(s).strip->getPositionX(), c.x) << "View_No " << c.viewNo;
        if (c.viewNo == 3) {
            EXPECT_EQ(parts(s).previous->getOpacity(), 255);
            EXPECT_EQ(parts(s).next->getOpacity(), 255);
        }
    }
}

TEST_F(Levels, EachThumbnailFillsItsPageClearOfTheButtons) {
    open(1);
    LevelSelection* s = screen();
    for (int level = 1; level <= 4; ++level) {
        // The thumbnail's box as it stands when its page is shown, in layer space.
        reef::Rect box = thumbnail(s, level)->getBoundingBox();
        // Pages lie 1300 apart, so a box on page 3 moves back by 2600 to where it is seen. The
        // buttons stay in place while the strip moves.
        box.origin.x -= 1300.0f * float(level - 1);
        EXPECT_GT(box.size.width, 512) << level;
        for (reef::Node* button : {parts(s).next, parts(s).previous, parts(s).home})
            EXPECT_FALSE(box.intersectsRect(button->getBoundingBox())) << "level " << level;
    }
}

TEST_F(Levels, BackKeyWaitsOneSecondThenReturnsToTheTitle) {
    open(2);
    // The back key has a shorter wait than touches, 1 s; this press comes a little too early and
    // must be ignored.
    h.seconds(1.0 - 4 * kFrame);
    h.back();
    EXPECT_NE(screen(), nullptr);
    h.seconds(0.1);
    h.back();
    EXPECT_NE(h.screen<MainScreen>(), nullptr);
    // The back key changes the screen directly, with no transition left running.
    EXPECT_FALSE(reef::Director::getInstance()->isInTransition());
}

TEST_F(Levels, HomeReturnsToTheTitleAfterOneSecond) {
    open(1);
    h.seconds(1.6);
    tapOn(parts(screen()).home);
    // Touches are off as soon as home is pressed, so nothing else can be chosen during the second
    // before the title comes.
    EXPECT_FALSE(screen()->touchListener()->isEnabled());
    h.seconds(1.0 - 3 * kFrame);
    EXPECT_NE(screen(), nullptr);
    h.seconds(4 * kFrame);
    EXPECT_NE(h.screen<MainScreen>(), nullptr);
}

TEST_F(Levels, TheDancePartyLocksTheScreenAndOpensOnce) {
    open(4);
    h.seconds(1.6);
    tapOn(thumbnail(screen(), 4));
    EXPECT_EQ(View_No, 4);
    EXPECT_TRUE(chosen(screen(), 4));
    EXPECT_EQ(parts(screen()).background->getOpacity(), 254);
    // Both taps fall on a locked screen. Had the first one counted, View_No would be 3; had either
    // one counted, there would be a second click.
    tapOn(parts(screen()).previous);
    tapOn(thumbnail(screen(), 4));
    EXPECT_EQ(View_No, 4);
    EXPECT_EQ(clicks(), 1u);
    h.seconds(1.0);
    EXPECT_EQ(h.scene()->getName(), screenIdName(ScreenId::Party));
    EXPECT_EQ(h.count("scene", screenIdName(ScreenId::Party)), 1u);
}

}  // namespace
