// What the party shows the dump: the touch gate and the four scenes.
#include "game/activities/party/dance_party.h"

void DanceParty::reportScreenState(reef::StateReport& r) const {
    r.add("touchOn", touchOn).add("doneCount", doneCount);
    r.add("drinkTapped", drinkTapped).add("hornTapped", hornTapped);
    r.add("balloonTapped", balloonTapped).add("danceTapped", danceTapped);
    r.add("drinkDone", drinkDone).add("hornDone", hornDone).add("balloonDone", balloonDone).add("danceDone", danceDone);
}
