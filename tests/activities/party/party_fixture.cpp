/*
 * Drives the party through the harness and keeps one clock for the tests. startParty must come
 * first, as it sets the party that the state and parts accessors dereference. tapNode and tapAt
 * then set tapZero, and sinceTap, runTo and effectTimes measure from it, while poke touches
 * without moving it.
 */
#include "tests/activities/party/party_fixture.h"

#include <cstdlib>

#include "engine/platform/trace.h"
#include "game/frame/scale.h"

using namespace reef;

void PartyTest::startParty() {
    party = h.show<DanceParty>(ScreenId::Party);
    ASSERT_NE(party, nullptr);
}

void PartyTest::tapNode(Node* n) {
    ASSERT_NE(n, nullptr);
    tapAt(GameHarness::centreOf(n));
}

void PartyTest::tapAt(Vec2 world) {
    h.down(world.x, world.y);
    // The touch is handled before that frame's step, so its actions and
    // timers count from the frame before.
    tapZero = h.now() - kFrame;
    h.up(world.x, world.y);
}

void PartyTest::poke(Node* n) {
    ASSERT_NE(n, nullptr);
    const Vec2 p = GameHarness::centreOf(n);
    h.tap(p.x, p.y);
}

double PartyTest::sinceTap() const { return h.now() - tapZero; }

// The small margin keeps rounding in the summed frame times from costing an extra frame.
void PartyTest::runTo(double t) {
    while (sinceTap() < t - 1e-6) h.frames(1);
}

std::vector<double> PartyTest::effectTimes(std::string_view file) const {
    std::vector<double> out;
    // An effect played before the last tap comes out negative.
    for (double t : h.effectTimes(file)) out.push_back(t - tapZero);
    return out;
}

std::size_t PartyTest::effectCount(std::string_view file) const { return h.played(file); }

Vec2 PartyTest::rest(Vec2 design) const { return designPoint(design.x, design.y); }
