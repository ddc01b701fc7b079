// The four buttons: what a tap starts, the lock after it, the hint hand
// and the completion.
#include <algorithm>
#include <iterator>

#include "engine/scene/node.h"
#include "game/frame/scale.h"
#include "game/menus/panel/panel_internal.h"
#include "game/menus/panel/setting_panel.h"
#include "tests/activities/party/party_fixture.h"

using namespace reef;

namespace {

// One row per button. The member pointers let a single test body reach a different button and a
// different flag for each row; lock is the number of seconds after the tap until touches count
// again.
struct ButtonCase {
    const char* name;
    Sprite* (DanceParty::Parts::*button)() const;
    bool DanceParty::State::*tapped;
    const char* voice;
    double lock;
};
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

const ButtonCase kCases[] = {
    {"drink", &DanceParty::Parts::drinkButton, &DanceParty::State::drinkTapped, "let's drink something.mp3", 5.0},
    {"horn", &DanceParty::Parts::hornButton, &DanceParty::State::hornTapped, "wow i love this bugal.mp3", 5.0},
    {"balloons", &DanceParty::Parts::balloonButton, &DanceParty::State::balloonTapped, "ahha balloons.mp3", 4.1},
    {"radio", &DanceParty::Parts::radioButton, &DanceParty::State::danceTapped, "wonderful music.mp3", 6.0},
};

// Listed apart from the cases so that a test can count all four voices and notice a scene it did
// not ask for.
const char* const kAllVoices[] = {"let's drink something.mp3", "wow i love this bugal.mp3", "ahha balloons.mp3",
                                  "wonderful music.mp3"};

// The result becomes part of the test's name, where googletest accepts only letters, digits and
// underscores, so the names in kCases must keep to those.
std::string caseName(const ::testing::TestParamInfo<ButtonCase>& i) { return i.param.name; }

}  // namespace

class PartyButton : public PartyTest, public ::testing::WithParamInterface<ButtonCase> {
protected:
    // The inner brackets are needed because a call binds tighter than .* does.
    Sprite* button() const { return (parts().*GetParam().button)(); }
    std::size_t voices() const {
        std::size_t n = 0;
        for (const char* v : kAllVoices) n += effectCount(v);
        return n;
    }
};

TEST_P(PartyButton, TapClicksSpeaksAndShutsEveryButton) {
    startParty();
    // Drops the greeting played during the build, so that the click is the first effect in the
    // trace.
    h.clearTrace();
    tapNode(button());
    const std::vector<TraceEvent> fx = h.parsed("effect");
    ASSERT_GE(fx.size(), 2u);
    // The click must come before the voice. Together with a total of one voice, this shows that
    // the right scene started and no other.
    EXPECT_EQ(fx[0].field("file"), "Other button.mp3");
    EXPECT_EQ(fx[1].field("file"), GetParam().voice);
    EXPECT_EQ(voices(), 1u) << "one tap started more than one scene";
    EXPECT_TRUE(state().*GetParam().tapped);
    EXPECT_FALSE(state().touchOn);
    // This far-off point is where the hand is parked while no hint shows.
    EXPECT_EQ(parts().handIndicator()->getPosition(), Vec2(100000, 100000));
}

TEST_P(PartyButton, TapsDuringTheLockDoNothing) {
    startParty();
    tapNode(button());
    const double lock = GetParam().lock;
    // Taken after the tap, so this button's flag is already true and the other three are false;
    // the pokes must leave all four as they are.
    const bool tapped[] = {state().drinkTapped, state().hornTapped, state().balloonTapped, state().danceTapped};

    runTo(0.5);
    // poke leaves tapZero alone, so the runTo calls below still count from the tap that started
    // the lock.
    for (const ButtonCase& c : kCases) poke((parts().*c.button)());
    // The last frame of the lock.
    runTo(lock - 2 * kFrame);
    EXPECT_FALSE(state().touchOn);
    poke(button());

    // Not even the click.
    EXPECT_EQ(h.count("effect", "Other button.mp3"), 1u);
    EXPECT_EQ(voices(), 1u);
    const bool after[] = {state().drinkTapped, state().hornTapped, state().balloonTapped, state().danceTapped};
    EXPECT_TRUE(std::equal(std::begin(tapped), std::end(tapped), std::begin(after)));

    // Once the lock is over every button takes taps again, this one too.
    runTo(lock + kFrame);
    // For the drink this is one frame past 5.0 s, while the poke above began two frames short of
    // it, so the two checks close in on the end of the lock from both sides.
    EXPECT_TRUE(state().touchOn);
    tapNode(button());
    EXPECT_EQ(h.count("effect", "Other button.mp3"), 2u);
    EXPECT_EQ(effectCount(GetParam().voice), 2u);
}

INSTANTIATE_TEST_SUITE_P(Each, PartyButton, ::testing::ValuesIn(kCases), caseName);

using PartyHint = PartyTest;

// The hint goes balloons, drink, horn, radio, whatever order the touch
// tests the buttons in, and leaves for good once all four were tapped.
TEST_F(PartyHint, PointsAtTheFirstUntappedButtonInItsOwnOrder) {
    startParty();
    Sprite* hand = parts().handIndicator();
    // The hand is placed relative to the button, with an offset that depends on which button it
    // is.
    auto besides = [](Node* b, float dx, float dy) { return b->getPosition() + Vec2(dx, dy); };
    EXPECT_EQ(hand->getPosition(), besides(parts().balloonButton(), -20, -20));
    EXPECT_EQ(hand->getNumberOfRunningActions(), 1);
    // The pulse takes a second: down to 0.4 at the half, back to 0.5 at the end. The tolerance
    // absorbs a frame of drift.
    h.seconds(0.5);
    EXPECT_NEAR(hand->getScaleX(), 0.4f, 0.01f);
    h.seconds(0.5);
    EXPECT_NEAR(hand->getScaleX(), 0.5f, 0.01f);

    // The drink is tested first by the touch, but the hint still wants the balloons.
    tapNode(parts().drinkButton());
    EXPECT_EQ(hand->getPosition(), Vec2(100000, 100000));
    EXPECT_EQ(hand->getNumberOfRunningActions(), 0);
    // The hand is back before the lock ends, here by 4.5 s against 5.0 s. That is why each round
    // waits for the lock as well before it taps again; an earlier tap would be ignored.
    justAfter(4.5);
    EXPECT_EQ(hand->getPosition(), besides(parts().balloonButton(), -20, -20));

    runTo(5.0 + kFrame);
    tapNode(parts().balloonButton());
    justAfter(4.0);
    // Drink comes second in the hint's order but is already tapped, so the hand skips from the
    // balloons to the horn.
    EXPECT_EQ(hand->getPosition(), besides(parts().hornButton(), 0, -50));

    runTo(4.1 + kFrame);
    tapNode(parts().hornButton());
    justAfter(4.5);
    EXPECT_EQ(hand->getPosition(), besides(parts().radioButton(), 0, -50));

    runTo(5.0 + kFrame);
    tapNode(parts().radioButton());
    justAfter(5.0);
    EXPECT_EQ(hand->getPosition(), Vec2(100000, 100000));
    EXPECT_EQ(hand->getNumberOfRunningActions(), 0);
}

using PartyCompletion = PartyTest;

TEST_F(PartyCompletion, ReplaysDoNotCountAndTheFourthSceneCompletesOnce) {
    startParty();
    Node* levelButton = PanelInternals::parts(*parts().settingPanel()).levelButton;
    struct Play {
        Sprite* (DanceParty::Parts::*button)() const;
        double lock;
    };
    // Five plays of three different buttons, so doneCount must end at 3 and the reward must stay
    // away.
    const Play replays[] = {{&DanceParty::Parts::drinkButton, 5.0},
                            {&DanceParty::Parts::drinkButton, 5.0},
                            {&DanceParty::Parts::hornButton, 5.0},
                            {&DanceParty::Parts::hornButton, 5.0},
                            {&DanceParty::Parts::balloonButton, 4.1}};
    for (const Play& p : replays) {
        tapNode((parts().*p.button)());
        // Each lock is waited out, or the next tap would be dropped and the replay would never
        // happen.
        runTo(p.lock + kFrame);
    }
    EXPECT_EQ(state().doneCount, 3);
    EXPECT_EQ(effectCount("ViewCmplt_StarParticle.mp3"), 0u);
    EXPECT_EQ(levelButton->getNumberOfRunningActions(), 0);

    // The dance ends 5.0 s after its tap; the reward follows 1.0 s later.
    tapNode(parts().radioButton());
    justAfter(5.0);
    EXPECT_EQ(state().doneCount, 4);
    justBefore(6.0);
    EXPECT_EQ(effectCount("ViewCmplt_StarParticle.mp3"), 0u);
    EXPECT_EQ(levelButton->getNumberOfRunningActions(), 0);
    justAfter(6.0);
    ASSERT_EQ(effectCount("ViewCmplt_StarParticle.mp3"), 1u);
    // effectTimes counts from the last tap, which is the radio's, so the value compares directly
    // with 6.0.
    EXPECT_NEAR(effectTimes("ViewCmplt_StarParticle.mp3")[0], 6.0, kFrame + 1e-3);
    EXPECT_GE(levelButton->getNumberOfRunningActions(), 1);

    // The burst sits at the bottom middle of the scene, not of the squeezed layer.
    Scene* scene = h.scene();
    // The party layer is scaled to 0.8 across, so a burst added to it would land elsewhere; the
    // parent is checked along with the position.
    const auto bursts = h.findAll([scene](Node* n) {
        return n->kind() == NodeKind::Particles && n->getParent() == scene && n->getPosition() == Vec2(512, 0);
    });
    const bool found = !bursts.empty();
    EXPECT_TRUE(found);

    // Still playable; another dance counts nothing new.
    runTo(6.0 + kFrame);
    tapNode(parts().radioButton());
    // Well past 6.0 s after this second dance tap, when another reward would have sounded.
    runTo(10.0);
    EXPECT_EQ(state().doneCount, 4);
    EXPECT_EQ(effectCount("ViewCmplt_StarParticle.mp3"), 1u);
}
