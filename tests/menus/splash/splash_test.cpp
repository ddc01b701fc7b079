// The splash: its puzzle and letters land where the sheet says, it takes
// no input, and the title replaces it at eight seconds.
#include <gtest/gtest.h>

#include "game/menus/splash/splash_layout.h"
#include "game/menus/splash/splash_screen.h"
#include "game/menus/title/main_screen.h"
#include "tests/support/game_harness.h"

namespace {

class Splash : public ::testing::Test {
protected:
    void SetUp() override { h.start(ScreenId::Splash); }
    SplashScreen* splash() { return h.screen<SplashScreen>(); }
    GameHarness h;
};

TEST_F(Splash, TitleTakesOverAtEightSecondsWhateverTheInput) {
    ASSERT_NE(splash(), nullptr);
    // Touches and the back key all through the splash change nothing.
    for (int i = 0; i < 7; ++i) {
        h.seconds(1.0);
        h.tap(512, 384);
        h.back();
    }
    while (h.now() < 8.0 - GameHarness::kFrame) {
        ASSERT_NE(splash(), nullptr) << "left the splash early at " << h.now();
        h.frames(1);
    }
    h.frames(2);
    EXPECT_EQ(splash(), nullptr);
    EXPECT_NE(h.screen<MainScreen>(), nullptr);
    EXPECT_EQ(h.count("screen", "MainScreen"), 1u);
    EXPECT_EQ(h.count("host", "getInstance"), 0u);
    EXPECT_EQ(h.count("effect"), 0u);
}

TEST_F(Splash, HidesTheMoreButtonOnBuildAndJustBeforeLeaving) {
    EXPECT_EQ(h.count("host", "\"hideMore\""), 1u);
    h.seconds(7.9);
    EXPECT_EQ(h.count("host", "\"hideMore\""), 1u);
    h.clearTrace();
    h.seconds(0.2);
    // The second hide comes before anything the title asks for.
    ASSERT_FALSE(h.events("host").empty());
    EXPECT_NE(h.events("host").front().find("\"hideMore\""), std::string::npos);
}

TEST_F(Splash, PiecesAndLettersEndWhereTheSheetPutsThem) {
    // Slot i lands at 1.0 + 0.2 i s and settles 1.5 s later; letter j flips
    // back by 6.7 + 0.4 s.
    h.seconds(7.5);
    ASSERT_NE(splash(), nullptr);
    for (int i = 0; i < 13; ++i) {
        reef::Sprite* piece = splash()->piece(i);
        const auto target = splash::kPieceTargets[std::size_t(i)];
        EXPECT_FLOAT_EQ(piece->getPositionX(), target.x) << i;
        EXPECT_FLOAT_EQ(piece->getPositionY(), target.y) << i;
        EXPECT_FLOAT_EQ(piece->getScaleY(), 1.0f) << i;
        EXPECT_EQ(piece->getNumberOfRunningActions(), 0) << i;
        EXPECT_EQ(piece->getImageFile(), "loading_puzzle_piece_" + std::to_string(13 - i) + ".png");
    }
    for (int j = 0; j < 11; ++j) {
        reef::Sprite* letter = splash()->letter(j);
        const auto base = splash::kLetterBases[std::size_t(j)];
        const float half = letter->getContentSize().height / 2;
        EXPECT_GT(half, 0) << "letter images have a height";
        EXPECT_NEAR(letter->getPositionY(), base.y - half, 1e-3) << j;
        EXPECT_FLOAT_EQ(letter->getScaleX(), 1.0f) << j;
        EXPECT_FLOAT_EQ(letter->getScaleY(), 1.0f) << j;
    }
}

TEST_F(Splash, PieceSlotsLandOneAfterAnother) {
    // Slot 12 (the last) lands at 3.4 s: still falling a frame before.
    h.seconds(3.4 - 2 * GameHarness::kFrame);
    const auto last = splash::kPieceTargets[12];
    EXPECT_GT(splash()->piece(12)->getPositionY(), last.y);
    EXPECT_FLOAT_EQ(splash()->piece(11)->getPositionY(), splash::kPieceTargets[11].y);
    h.frames(3);
    EXPECT_FLOAT_EQ(splash()->piece(12)->getPositionY(), last.y);
}

}  // namespace
