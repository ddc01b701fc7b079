// What the title shows the dump: the radio switch and the play gate.
#include "game/menus/title/main_screen.h"

void MainScreen::reportScreenState(reef::StateReport& r) const {
    r.add("radioOn", s_.radioOn).add("playTaken", s_.playTaken);
}
