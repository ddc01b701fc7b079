#pragma once
// A party on the virtual clock, with taps timed from the frame that
// delivered them.
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "game/activities/party/dance_party.h"
#include "game/activities/party/party_internal.h"
#include "tests/support/game_harness.h"

class PartyTest : public ::testing::Test {
protected:
    static constexpr double kFrame = GameHarness::kFrame;

    // Builds the party (globals such as topLightNo set beforehand count).
    void startParty();

    // Taps the middle of a node; what the tap starts counts from here.
    void tapNode(reef::Node* n);
    // Taps a world point and restarts the tap clock.
    void tapAt(reef::Vec2 world);
    // Taps a node and leaves the tap clock alone.
    void poke(reef::Node* n);
    // Seconds since the last tap's time zero.
    double sinceTap() const;
    // Runs frames until `t` seconds after the tap have passed.
    void runTo(double t);
    // The last frame before t, and the frame after t (one frame of slack).
    void justBefore(double t) { runTo(t - kFrame); }
    void justAfter(double t) { runTo(t + kFrame); }

    // Times (seconds since the last tap) of the effects played with that file.
    std::vector<double> effectTimes(std::string_view file) const;
    std::size_t effectCount(std::string_view file) const;

    reef::Vec2 rest(reef::Vec2 design) const;

    DanceParty::State& state() const { return PartyInternals::state(*party); }
    DanceParty::Parts& parts() const { return PartyInternals::parts(*party); }

    GameHarness h;
    DanceParty* party = nullptr;
    double tapZero = 0;
};

