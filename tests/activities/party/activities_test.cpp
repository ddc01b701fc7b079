// The four party scenes: the hands' script, the sound timers, the
// balloons' timeline and the radio.
#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "game/frame/scale.h"
#include "tests/activities/party/party_fixture.h"

using namespace reef;

namespace {

// Plays each party scene by tapping its button, then samples the sprites just before and just
// after the moments when something should change. Tables hold the expected times, points and
// images, and the parameterized tests run once for each entry. Times count in seconds from the
// tap, and within a test the samples have to go forward, because the clock is only ever run on.
// The balloons and the radio have tests of their own, since they follow more than one sprite or
// check the sound trace as well.
const Vec2 kBoyRest{251, 342}, kGirlRest{717, 382};
const char* const kBoyRestImage = "P4B_R-hand-01.png";
const char* const kGirlRestImage = "P4G_R-hand01.png";

// One scene's script for both hands. The start points hold from startDelay to end; only the images
// change in between, from the First to the Last ones.
struct HandsCase {
    const char* name;
    // A pointer to a getter of Parts, so that the table can name a button before any party exists.
    Sprite* (DanceParty::Parts::*button)() const;
    double startDelay, end;
    Vec2 boyStart, girlStart;
    const char *boyFirst, *girlFirst, *boyLast, *girlLast;
};
// GoogleTest finds this by the type's namespace and prints the name in its messages; without it a
// failing case would show as raw bytes.
void PrintTo(const HandsCase& c, std::ostream* os) { *os << c.name; }

// In the balloons scene the boy's first and last images are the same, so only the girl's hand
// shows there that the frames moved on.
const HandsCase kHands[] = {
    {"toast", &DanceParty::Parts::drinkButton, 0.5, 4.5, {389, 370}, {577, 392}, "P4B_R-hand02-01.png",
     "P4G_R-hand03-01.png", "P4B_R-hand02-02.png", "P4G_R-hand03-02.png"},
    {"horn", &DanceParty::Parts::hornButton, 0.5, 4.5, {395, 376}, {568, 435}, "P4B_R-hand04-01.png",
     "P4G_R-hand04.png", "P4B_R-hand04-02.png", "P4G_R-hand05.png"},
    {"balloons", &DanceParty::Parts::balloonButton, 1.0, 4.0, {366, 377}, {661, 485}, "P4B_R-hand05-01.png",
     "P4G_R-hand07-03.png", "P4B_R-hand05-01.png", "P4G_R-hand07-01.png"},
    {"dance", &DanceParty::Parts::radioButton, 0.5, 5.0, {319, 355}, {568, 390}, "P4B_R-hand06-01.png",
     "P4G_R-hand08-01.png", "P4B_R-hand06-02.png", "P4G_R-hand08-03.png"},
};

// Gives each case its name in the test's title, such as Scenes/PartyHands and so on, ending in
// /toast. Names must be unique within a table and hold only letters, digits and underscores.
template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& i) {
    return i.param.name;
}

}  // namespace

class PartyHands : public PartyTest, public ::testing::WithParamInterface<HandsCase> {
protected:
    void expectAt(Sprite* hand, Vec2 pos, const char* image, const char* when) {
        // Compared exactly, with no tolerance, so a hand has to land on the very point. EXPECT
        // rather than ASSERT lets both the place and the image be reported.
        EXPECT_EQ(hand->getPosition(), pos) << when;
        EXPECT_EQ(hand->getImageFile(), image) << when;
    }
};

TEST_P(PartyHands, RestUntilTheStartDelayAndLastFrameUntilTheEndStep) {
    const HandsCase& c = GetParam();
    startParty();
    Sprite* boy = parts().boyHand();
    Sprite* girl = parts().girlHand();
    // The outer brackets are needed: a call binds tighter than .*, so without them the pointer
    // itself would be called.
    tapNode((parts().*c.button)());

    justBefore(c.startDelay);
    // Rest points go through rest() first, while the start points in the table are compared as
    // they stand.
    expectAt(boy, rest(kBoyRest), kBoyRestImage, "before the start delay");
    expectAt(girl, rest(kGirlRest), kGirlRestImage, "before the start delay");

    justAfter(c.startDelay);
    expectAt(boy, c.boyStart, c.boyFirst, "after the start delay");
    expectAt(girl, c.girlStart, c.girlFirst, "after the start delay");

    // For the toast this is just short of 4.5 s: the hands are still at their start points but
    // show their last images.
    justBefore(c.end);
    expectAt(boy, c.boyStart, c.boyLast, "before the end step");
    expectAt(girl, c.girlStart, c.girlLast, "before the end step");

    justAfter(c.end);
    expectAt(boy, rest(kBoyRest), kBoyRestImage, "after the end step");
    expectAt(girl, rest(kGirlRest), kGirlRestImage, "after the end step");
    // Nothing may be left running on the hand, or it could move off its rest point later.
    EXPECT_EQ(boy->getNumberOfRunningActions(), 0);
    EXPECT_EQ(state().doneCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Scenes, PartyHands, ::testing::ValuesIn(kHands), caseName<HandsCase>);

namespace {

struct SoundCase {
    const char* name;
    Sprite* (DanceParty::Parts::*button)() const;
    const char* file;
    // Holds one entry for each play expected, so its length is checked as well as its times.
    std::vector<double> at;  // seconds after the tap
};
void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.name; }

const SoundCase kSounds[] = {
    {"cheers", &DanceParty::Parts::drinkButton, "glass cheer.mp3", {1, 2, 3, 4}},
    {"horn", &DanceParty::Parts::hornButton, "party horn.mp3", {1, 2, 3, 4}},
    {"pops", &DanceParty::Parts::balloonButton, "balloon pop.mp3", {2, 3}},
};

}  // namespace

class PartySounds : public PartyTest, public ::testing::WithParamInterface<SoundCase> {};

// A repeat count of r plays r + 1 times: 3 gives four, 1 gives two.
TEST_P(PartySounds, PlayOnceMoreThanTheirRepeatCount) {
    const SoundCase& c = GetParam();
    startParty();
    tapNode((parts().*c.button)());
    // Runs well past the last expected play at 4 s, so that one play too many would show up in the
    // count.
    runTo(9.0);
    const std::vector<double> got = effectTimes(c.file);
    // Has to be an ASSERT: the loop below uses the same index for both lists and would run off the
    // end of the shorter one.
    ASSERT_EQ(got.size(), c.at.size());
    // Timers fire on a frame, so a play may be up to one frame off its time; the extra millisecond
    // takes up rounding.
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.at[i], kFrame + 1e-3) << "play " << i;
}

INSTANTIATE_TEST_SUITE_P(Timers, PartySounds, ::testing::ValuesIn(kSounds), caseName<SoundCase>);

using PartyBalloons = PartyTest;

// Lavender and pink burst at 2.01 s, are gone at 2.36 s and whole again
// at 2.47 s; the orange one a second later; the rope goes at 4.01 s.
TEST_F(PartyBalloons, BurstFadeAndComeBackWholeOnTime) {
    startParty();
    struct Balloon {
        const char *whole, *blast;
        double delay;
        Sprite* s;
    };
    Balloon balloons[] = {{"P4_lovender.png", "P4_lovender-blast.png", 0, nullptr},
                          {"P4_pink.png", "P4_pink-blast.png", 0, nullptr},
                          {"P4_orange.png", "P4_orange-blast.png", 1, nullptr}};
    for (Balloon& b : balloons) {
        // Looked up by the whole image before the tap and then kept as a pointer, because the
        // burst changes the image the search goes by.
        b.s = static_cast<Sprite*>(h.findOneByImage(b.whole));
        ASSERT_NE(b.s, nullptr) << b.whole;
        EXPECT_EQ(b.s->getOpacity(), 0);
    }
    Sprite* rope = parts().balloonRope();
    tapNode(parts().balloonButton());

    // Lavender and pink together, then the orange one a second later.
    const std::vector<std::vector<const Balloon*>> groups{{&balloons[0], &balloons[1]}, {&balloons[2]}};
    // Balloons that share a delay are sampled together. One at a time, pink's check at 2.01 s
    // would come after lavender's at 2.47 s, when the clock has already passed it.
    for (const auto& group : groups) {
        // Shifts all the checks: 0 for the pair, 1 for the orange one, whose burst is then due at
        // 3.01 s.
        const double d = group.front()->delay;
        justBefore(2.01 + d);
        for (const Balloon* b : group) {
            EXPECT_EQ(b->s->getOpacity(), 255) << b->whole;
            EXPECT_EQ(b->s->getImageFile(), b->whole);
            EXPECT_FLOAT_EQ(b->s->getScaleX(), 1.0f) << b->whole;
        }
        justAfter(2.01 + d);
        for (const Balloon* b : group) EXPECT_EQ(b->s->getImageFile(), b->blast);

        justBefore(2.36 + d);
        for (const Balloon* b : group) {
            // Still fading, so anything above 0 will do, but the growth to 1.5 is already
            // complete.
            EXPECT_GT(b->s->getOpacity(), 0) << b->whole;
            EXPECT_FLOAT_EQ(b->s->getScaleX(), 1.5f) << b->whole;
        }
        justAfter(2.36 + d);
        for (const Balloon* b : group) {
            EXPECT_EQ(b->s->getOpacity(), 0) << b->whole;
            // Gone from sight but still at blast size, so the way back to normal size cannot be
            // seen.
            EXPECT_FLOAT_EQ(b->s->getScaleX(), 1.5f) << b->whole;
        }

        justAfter(2.47 + d);
        for (const Balloon* b : group) {
            EXPECT_EQ(b->s->getImageFile(), b->whole);
            EXPECT_FLOAT_EQ(b->s->getScaleX(), 1.0f) << b->whole;
            EXPECT_FLOAT_EQ(b->s->getScaleY(), 1.0f) << b->whole;
            // Whole in image and size, yet still hidden; only a replay brings it back into view.
            EXPECT_EQ(b->s->getOpacity(), 0) << b->whole;
            EXPECT_EQ(b->s->getNumberOfRunningActions(), 0) << b->whole;
        }
    }

    justBefore(4.01);
    EXPECT_EQ(rope->getOpacity(), 255);
    justAfter(4.01);
    EXPECT_EQ(rope->getOpacity(), 0);

    // A replay shows them again from the start.
    runTo(4.1 + kFrame);
    // The rope and the balloons were all at opacity 0 by now, so the 255 below can only come from
    // this second tap.
    tapNode(parts().balloonButton());
    justAfter(0.01);
    for (const Balloon& b : balloons) {
        EXPECT_EQ(b.s->getOpacity(), 255) << b.whole;
        EXPECT_EQ(b.s->getImageFile(), b.whole);
    }
    EXPECT_EQ(rope->getOpacity(), 255);
}

namespace {

struct RadioCase {
    const char* name;
    bool forgetId;  // the music's id reads 0 when the stop comes
};
void PrintTo(const RadioCase& c, std::ostream* os) { *os << c.name; }
const RadioCase kRadio[] = {{"withMusicId", false}, {"withIdZero", true}};

}  // namespace

class PartyRadio : public PartyTest, public ::testing::WithParamInterface<RadioCase> {};

// 5.5 s after the dance began the music stops (when there is an id), the
// notes go and the radio gets its slow beat back, keeping its tilt.
TEST_P(PartyRadio, StopHidesTheNotesAndRestoresThePulse) {
    startParty();
    Sprite* radio = parts().radioButton();
    ParticleSystem* notes = parts().radioParticle();
    ASSERT_NE(notes, nullptr);
    EXPECT_FALSE(notes->isVisible());
    tapNode(radio);
    // Kept aside before the state's copy may be cleared, so that the trace can be searched for the
    // id the music really had.
    const unsigned musicId = state().radioEffectId;
    EXPECT_NE(musicId, 0u);
    ASSERT_EQ(effectCount("radio music.mp3"), 1u);
    // Clears only the state's copy after the music has begun, so the stop finds 0 when it comes.
    if (GetParam().forgetId) state().radioEffectId = 0;

    justAfter(0.5);
    EXPECT_TRUE(notes->isVisible());
    // Two actions run during the dance; after the stop only one may be left, the slow beat.
    EXPECT_EQ(radio->getNumberOfRunningActions(), 2);
    EXPECT_EQ(parts().discoLight()->getOpacity(), 255);

    justAfter(5.0);
    EXPECT_EQ(parts().discoLight()->getOpacity(), 0) << "the end step puts the light out";
    EXPECT_FLOAT_EQ(parts().boyFaceLayer()->getRotation(), 0.0f);
    justBefore(5.5);
    EXPECT_TRUE(notes->isVisible());
    // No stop of any sound so far, whatever its id: the end step at 5.0 s leaves the music on for
    // another half second.
    EXPECT_EQ(h.count("effect_stop"), 0u);

    justAfter(5.5);
    EXPECT_FALSE(notes->isVisible());
    // With the id forgotten no stop may be recorded at all; otherwise there is exactly one for the
    // music's id. The notes go in both cases.
    if (GetParam().forgetId)
        EXPECT_EQ(h.count("effect_stop"), 0u);
    else
        EXPECT_EQ(h.count("effect_stop", "\"id\":" + std::to_string(musicId)), 1u);
    EXPECT_EQ(radio->getNumberOfRunningActions(), 1);

    // The slow beat turns once in a second (up, then down); the shake
    // would turn ten times and tilt every frame.
    const float tilt = radio->getRotation();
    float last = radio->getScaleX();
    // dir is the sign of the last real step, 0 until there is one. Steps of up, up, down set it to
    // 1, 1, -1 and count one turn.
    int turns = 0, dir = 0;
    for (int f = 0; f < 60; ++f) {
        h.frames(1);
        const float step = radio->getScaleX() - last;
        last = radio->getScaleX();
        // Frames in which the scale hardly changes are passed over, so rounding at the top of the
        // beat does not count as a turn.
        if (std::abs(step) > 1e-6f) {
            const int d = step > 0 ? 1 : -1;
            if (dir != 0 && d != dir) ++turns;
            dir = d;
        }
        // Exact to float rounding on each frame, and an ASSERT, so the first frame that tilts ends
        // the test and is named.
        ASSERT_FLOAT_EQ(radio->getRotation(), tilt) << "frame " << f;
    }
    // An upper limit only: a radio standing still would pass here, and it is the action count
    // above that shows the beat is there.
    EXPECT_LE(turns, 1);
}

INSTANTIATE_TEST_SUITE_P(Ids, PartyRadio, ::testing::ValuesIn(kRadio), caseName<RadioCase>);
