#pragma once
// The party's insides, for tests: its state and the parts its scenes work on.
#include "game/activities/party/dance_party.h"

struct PartyInternals {
    static DanceParty::State& state(DanceParty& party) { return party.s_; }
    static DanceParty::Parts& parts(DanceParty& party) { return party.p_; }
};
