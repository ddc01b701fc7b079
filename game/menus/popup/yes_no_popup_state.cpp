// What the exit popup shows the dump: the touch switch it gives back.
#include "game/menus/popup/yes_no_popup.h"

void YES_NO_Popup::reportScreenState(reef::StateReport& r) const { r.add("dispatcherWasOn", s_.dispatcherWasOn); }
