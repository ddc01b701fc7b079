// What the party shows the dump: the touch gate and the four scenes.
#include "game/activities/party/dance_party.h"

void DanceParty::reportScreenState(reef::StateReport& r) const {
    r.add("touchOn", s_.touchOn).add("doneCount", s_.doneCount);
    r.add("drinkTapped", s_.drinkTapped).add("hornTapped", s_.hornTapped);
    r.add("balloonTapped", s_.balloonTapped).add("danceTapped", s_.danceTapped);
    r.add("drinkDone", s_.drinkDone).add("hornDone", s_.hornDone);
    r.add("balloonDone", s_.balloonDone).add("danceDone", s_.danceDone);
}
