// What a slip in the spa's timing or state would break: hints re-timed, the
// idle voice, the tub, the touch lock after a drop, the rinse count, the
// wipe sound, the bite's flight, the comment; and the two mends: a mask
// stage always ends once its foam is gone, and the shower always goes home.
#include <algorithm>
#include <cmath>

#include "engine/automation/dump.h"
#include "game/frame/scale.h"
#include "game/menus/panel/setting_panel.h"
#include "tests/activities/spa/spa_fixture.h"

using namespace reef;

namespace {

bool isIdleLine(const std::string& f) {
    return f == "come on join me.mp3" || f == "hey i wanna relax.mp3" || f == "i'm having fun and waiting for you.mp3";
}

bool near(Vec2 a, Vec2 b, float eps = 0.5f) { return std::abs(a.x - b.x) < eps && std::abs(a.y - b.y) < eps; }

// An empty corner of the garden: nothing there takes a touch.
const Vec2 kSky(300, 650);

}  // namespace

// The hand's stage-1 call pending from the tap's opening is re-timed by the
// hair stage's opening (closed within 1.3 s): it comes once, as the stage-2
// hand, 2 s after the hair panel, and the fill line is said once.
TEST_F(SpaTest, AHintPendingWhenTheTapClosesQuicklyIsRetimedNotDoubled) {
    startSpa();
    h.seconds(3);  // the first hint (2.5 s) has shown and spoken
    ASSERT_TRUE(parts().handHint->isVisible());
    EXPECT_EQ(effectCount("fill the tub with water.mp3"), 1u);

    const double open = h.now();
    tapNode(parts().tap);  // opens: the stage-1 hand is due 2.3 s later
    h.seconds(0.4);
    tapNode(parts().tap);  // closes: the hair stage opens 1 s later
    EXPECT_FALSE(parts().handHint->isVisible());

    while (h.now() < open + 2.3 + 3 * kFrame) h.frames(1);
    EXPECT_FALSE(parts().handHint->isVisible()) << "the stage-1 call was not re-timed";
    EXPECT_EQ(state().stageNo, spa::Stage::Hair);

    const double hairView = open + kFrame + 0.4 + kFrame + 1.0;
    while (h.now() < hairView + 2.0 - 2 * kFrame) h.frames(1);
    EXPECT_FALSE(parts().handHint->isVisible());
    h.frames(4);
    ASSERT_TRUE(parts().handHint->isVisible());
    EXPECT_EQ(parts().handHint->getRotation(), 0) << "stage 2's hand is upright";
    EXPECT_EQ(effectCount("fill the tub with water.mp3"), 1u);
}

// While the tap runs the water loop is left alone (touches elsewhere start
// no idle voice); closing starts the idle voice 4 to 6 s later, and an idle
// line stops every effect, loops included.
TEST_F(SpaTest, IdleLinesWaitForTheTapAndCutLoops) {
    startSpa();
    tapNode(parts().tap);
    ASSERT_EQ(loopsPlaying(), std::vector<std::string>{"water fill in bathtub.mp3"});
    for (int i = 0; i < 5; ++i) {
        tapAt(world(kSky));
        h.seconds(2.5);
    }
    for (const std::string& f : effects()) EXPECT_FALSE(isIdleLine(f)) << f;
    EXPECT_EQ(loopsPlaying(), std::vector<std::string>{"water fill in bathtub.mp3"});

    tapNode(parts().tap);
    const double closed = h.now();
    EXPECT_TRUE(loopsPlaying().empty());
    std::size_t lineAt = 0;
    bool found = false;
    while (!found && h.now() < closed + 7) {
        h.frames(1);
        for (std::size_t i = 0; i < h.trace.size() && !found; ++i)
            if (isIdleLine(fileOf(h.trace[i]))) {
                lineAt = i;
                found = true;
            }
    }
    ASSERT_TRUE(found);
    const double after = timeOf(h.trace[lineAt]) - closed;
    EXPECT_GE(after, 4 - kFrame);
    EXPECT_LE(after, 6 + 2 * kFrame);
    std::size_t before = lineAt - 1;  // the last sound event before it (the draw of the line comes between)
    while (before > 0 && h.trace[before].find("\"ev\":\"random\"") != std::string::npos) --before;
    EXPECT_NE(h.trace[before].find("effects_stop_all"), std::string::npos);
}

TEST_F(SpaTest, AnIdleLineCutsTheWaterLoop) {
    startSpa();
    tapNode(parts().tap);
    ASSERT_EQ(loopsPlaying(), std::vector<std::string>{"water fill in bathtub.mp3"});
    spa->idleSound();
    EXPECT_TRUE(loopsPlaying().empty());
    EXPECT_TRUE(isIdleLine(effects().back()));
}

TEST_F(SpaTest, ClosingTheTapWithinTwoSecondsStillFillsTheTub) {
    startSpa();
    tapNode(parts().tap);
    const double open = h.now() - kFrame;
    h.seconds(0.5);
    tapNode(parts().tap);
    EXPECT_LT(parts().tubWater->getPercentage(), 50);
    while (h.now() < open + 2 + kFrame) h.frames(1);
    EXPECT_FLOAT_EQ(parts().tubWater->getPercentage(), 100);
    EXPECT_FLOAT_EQ(parts().waterFill->getPercentage(), 100);
    // A third touch changes nothing.
    tapNode(parts().tap);
    EXPECT_TRUE(state().tapDone);
    EXPECT_FALSE(state().tapOpen);
    EXPECT_EQ(parts().tap->getImageFile(), "tap-on.png");
}

// After a drop no touch reaches the spa until the buttons have left: 4 s for
// the hair, 4.5 s for the face. The eyes, which follow every move the spa
// sees, tell.
class SpaLock : public SpaTest {
protected:
    void expectLocked(const char* dropSound, double lock) {
        const std::vector<double> drops = effectTimes(dropSound);
        ASSERT_EQ(drops.size(), 1u);
        const Vec2 home = parts().eyeballL->getPosition();
        auto eyesFollow = [&] {
            downAt(world(kSky));
            moveLayer(Vec2(kSky.x, kSky.y - 300));
            const bool moved = !near(parts().eyeballL->getPosition(), home, 0.1f);
            upAt(world(kSky));
            h.seconds(0.3);  // the eyes go home again
            return moved;
        };
        while (h.now() < drops[0] + lock - 0.15) h.frames(1);
        EXPECT_FALSE(eyesFollow()) << "a touch got through the lock";
        while (h.now() < drops[0] + lock + 0.05) h.frames(1);
        EXPECT_TRUE(eyesFollow()) << "touch is still off after the buttons left";
    }
};

TEST_F(SpaLock, HairDropLocksTouchForFourSeconds) {
    startSpa();
    fillTub();
    dropHairMask(3);
    expectLocked("hey i love that shampoo.mp3", 4.0);
}

TEST_F(SpaLock, FaceDropLocksTouchForFourAndAHalfSeconds) {
    startSpa();
    fillTub();
    dropHairMask(1);
    waitForMask();
    rinse();
    h.seconds(1.2);
    wipeAll();
    h.seconds(2.5);
    dropFaceMask(2);
    expectLocked("mask common.mp3", 4.5);
}

// 7 * 0.05 in single precision is just past 0.35: the seventh stroke rinses.
// Strokes that miss the mask change nothing, not even its opacity.
TEST_F(SpaTest, SevenStrokesRinseAMaskAndSixDoNot) {
    startSpa();
    fillTub();
    dropHairMask(2);
    waitForMask();
    downAt(world(showerGrip()));
    ASSERT_TRUE(state().showerInHand);
    moveLayer(Vec2(100, 200));  // below the mask
    EXPECT_EQ(parts().foamBubbles[19]->getScaleY(), 0);
    EXPECT_EQ(parts().hairMaskBar->getOpacity(), 255);

    const Vec2 p = sprayPoint();
    for (int i = 0; i < 6; ++i) moveLayer(Vec2(p.x + float(i), p.y));
    EXPECT_TRUE(state().hairMaskSet);
    EXPECT_FALSE(state().towelReady);
    EXPECT_NEAR(parts().foamBubbles[19]->getScaleY(), 0.3f, 1e-5);
    EXPECT_EQ(parts().foamBubbles[19]->getScaleX(), 0) << "foam shows only once rinsed";
    EXPECT_EQ(parts().hairMaskBar->getOpacity(), 255 - 6 * 3);

    moveLayer(Vec2(p.x + 6, p.y));
    EXPECT_FALSE(state().hairMaskSet);
    EXPECT_TRUE(state().towelReady);
    EXPECT_FALSE(state().showerInHand);
    for (Sprite* b : parts().foamBubbles) {
        EXPECT_FLOAT_EQ(b->getScaleX(), 0.4f);
        EXPECT_FLOAT_EQ(b->getScaleY(), 0.4f);
    }
    upAt(world(p));
}

// Rubbing the towel over the foam plays the wipe at most once per 0.3 s,
// and again as soon as the 0.3 s are up.
TEST_F(SpaTest, TheWipeSoundPlaysAtMostOncePerThreeTenths) {
    startSpa();
    toHairFoam();
    downAt(world(towelGrip()));
    ASSERT_TRUE(state().towelInHand);
    // Back and forth over the lowest bubbles only, so foam stays elsewhere.
    const Vec2 low = parts().foamBubbles[0]->getPosition() - Vec2(15, 60);
    for (int i = 0; i < 90; ++i) moveLayer(Vec2(low.x, low.y + float(i % 2) * 4));
    upAt(world(low));
    ASSERT_EQ(state().stageNo, spa::Stage::Hair) << "the rub wiped everything";

    const std::vector<double> t = effectTimes("towel.mp3");
    ASSERT_GE(t.size(), 4u);
    for (std::size_t i = 1; i < t.size(); ++i) {
        EXPECT_GE(t[i] - t[i - 1], 0.3 - 0.002);
        EXPECT_LE(t[i] - t[i - 1], 0.3 + 2 * kFrame);
    }
}

// The chosen plate grows in from nothing over its 0.6 s jump while its
// pulse keeps running, then the pulse has it again.
TEST_F(SpaTest, TheChosenPlateGrowsInFromNothingWhileItsPulseRuns) {
    startSpa();
    throughMasks();
    Sprite* plate = parts().plate;
    const int pulse = plate->getNumberOfRunningActions();
    ASSERT_GE(pulse, 1);
    const double chosen = h.now();
    downAt(world(parts().decoButtons[6]));  // chosen on the touch; one frame stepped
    const float full = float(ScaleX());
    EXPECT_LT(plate->getScaleX(), 0.05f * full);
    upAt(world(parts().decoButtons[6]));
    while (h.now() < chosen + 0.3) h.frames(1);
    EXPECT_NEAR(plate->getScaleX(), 0.5f * full, 0.04f * full) << "half grown half way";
    EXPECT_EQ(plate->getNumberOfRunningActions(), pulse + 1);
    while (h.now() < chosen + 0.6 + 2 * kFrame) h.frames(1);
    EXPECT_NEAR(plate->getScaleX(), full, 0.03f * full);
    EXPECT_EQ(plate->getNumberOfRunningActions(), pulse);
}

// The dump's screen part carries the spa's own state and its panel.
TEST_F(SpaTest, TheDumpShowsTheStageTheChoiceAndThePanel) {
    startSpa();
    toFood(2);
    h.clearTrace();
    traceDump();
    const std::vector<std::string> dumps = h.events("dump");
    ASSERT_EQ(dumps.size(), 1u);
    for (const char* field : {"\"screen\":{\"name\":\"Princess_Phase3\",\"path\":[0],\"state\":{\"touch\":true",
                              "\"stageNo\":5", "\"plateNo\":2", "{\"name\":\"SettingPanel\"", "\"touch_on\":true"})
        EXPECT_NE(dumps[0].find(field), std::string::npos) << field;
}

// A pick waits for the last bite to land: a touch on the food while the
// bite flies into the lips picks nothing. The comment 1 s after the bite
// reached the lips stops the chewing sound.
TEST_F(SpaTest, TheBiteInFlightAndTheComment) {
    startSpa();
    toFood(1);
    Sprite* piece = parts().foodPieces[0][2];
    const Vec2 lips = parts().lips->getPosition();
    h.clearTrace();

    downAt(world(piece));
    ASSERT_TRUE(state().foodInHand);
    EXPECT_EQ(effectCount("common pick.mp3"), 1u);
    moveLayer(Vec2(lips.x, lips.y - 40));  // the bite (44 above the finger) meets the lips
    ASSERT_FALSE(state().foodInHand);
    const double reached = h.now() - kFrame;
    upAt(world(Vec2(lips.x, lips.y - 40)));

    tapNode(piece);  // the bite is still flying
    EXPECT_FALSE(state().foodInHand);
    EXPECT_EQ(effectCount("common pick.mp3"), 1u);

    h.seconds(2);
    const std::size_t eat = traceIndex("effect", "eat.mp3");
    const std::size_t cut = traceIndex("effects_stop_all", {}, eat);
    ASSERT_LT(eat, h.trace.size());
    ASSERT_LT(cut, h.trace.size());
    const std::string comment = fileOf(h.trace[cut + 1]);
    EXPECT_TRUE(comment == "wow it was tasty and yummy.mp3" || comment == "the food is delicious.mp3") << comment;
    EXPECT_NEAR(timeOf(h.trace[eat]) - reached, 0.1, kFrame + 0.002);
    EXPECT_NEAR(timeOf(h.trace[cut + 1]) - reached, 1.0, kFrame + 0.002);
    EXPECT_TRUE(state().foodDone);

    // Landed: the next touch picks again, from the same piece.
    downAt(world(piece));
    EXPECT_TRUE(state().foodInHand);
    upAt(world(piece));
}

// The towel lifted straight after the last wipe (the bubbles still
// shrinking) does not strand the stage: it ends once the foam is gone.
TEST_F(SpaTest, LiftingTheTowelRightAfterTheLastWipeStillEndsTheStage) {
    startSpa();
    const Vec2 towelRest = parts().towel->getPosition();
    toHairFoam();
    downAt(world(towelGrip()));
    Vec2 last;
    for (Sprite* b : parts().foamBubbles) {
        last = b->getPosition() - Vec2(15, 60);
        moveLayer(last);
    }
    upAt(world(last));  // within a frame of the last wipe
    EXPECT_EQ(state().stageNo, spa::Stage::Hair);
    h.seconds(1.5);
    EXPECT_EQ(state().stageNo, spa::Stage::Face) << "the face stage never opened";
    EXPECT_TRUE(parts().settingPanel->isVisible());
    EXPECT_FALSE(state().towelReady);
    EXPECT_EQ(parts().towel->getImageFile(), "phase3_panel_towel.png");
    EXPECT_TRUE(near(parts().towel->getPosition(), towelRest));
}

// A towel pick that finds no foam ends the stage that is still open and
// never leaves the settings panel hidden.
TEST_F(SpaTest, ATowelPickThatFindsNoFoamEndsTheStageAndShowsThePanel) {
    startSpa();
    toHairFoam();
    // The foam gone without a towel move to notice it.
    for (Sprite* b : parts().foamBubbles) b->setScale(0);
    tapNode(parts().towel);
    EXPECT_TRUE(parts().settingPanel->isVisible());
    EXPECT_FALSE(state().towelInHand);
    h.seconds(1.1);
    EXPECT_EQ(state().stageNo, spa::Stage::Face);
    EXPECT_EQ(parts().towel->getImageFile(), "phase3_panel_towel.png");
    // Nothing more for the towel in this stage: a pick now does nothing.
    tapNode(parts().towel);
    EXPECT_TRUE(parts().settingPanel->isVisible());
    EXPECT_EQ(parts().towel->getImageFile(), "phase3_panel_towel.png");
}

// After a rinse the shower flies home and shows its resting picture, in
// the hair stage as in the face stage.
TEST_F(SpaTest, TheShowerGoesHomeAfterEveryRinse) {
    startSpa();
    const Vec2 rest = parts().shower->getPosition();
    fillTub();
    dropHairMask(2);
    waitForMask();
    rinse();
    EXPECT_FALSE(near(parts().shower->getPosition(), rest)) << "(the rinse ends mid-air)";
    h.seconds(0.6);
    EXPECT_TRUE(near(parts().shower->getPosition(), rest)) << "hair stage";
    EXPECT_EQ(parts().shower->getImageFile(), "sower.png");

    h.seconds(0.6);
    wipeAll();
    h.seconds(2.5);
    dropFaceMask(3);
    waitForMask();
    downAt(world(showerGrip()));
    EXPECT_TRUE(state().showerInHand) << "the shower is where the hint points";
    upAt(world(showerGrip()));
    h.seconds(0.6);
    rinse();
    h.seconds(0.6);
    EXPECT_TRUE(near(parts().shower->getPosition(), rest)) << "face stage";
    EXPECT_EQ(parts().shower->getImageFile(), "sower.png");
}
