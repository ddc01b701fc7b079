// What the bath shows the dump: its stage, held tools, counters and gates.
#include "game/activities/bath/bath_view.h"

// Copies stage, hint, tool and completion fields from s_ into the report under their own names,
// without changing them. The casts to int make the dump hold plain numbers, such as 1 when
// touchGate equals kGateReady, so renumbering those values changes the dump.
void BathView::reportScreenState(reef::StateReport& r) const {
    r.add("stageCount", s_.stageCount).add("touchGate", int(s_.touchGate)).add("tubFull", s_.tubFull);
    r.add("hintStep", int(s_.hintStep)).add("hintLevel", int(s_.hintLevel));
    r.add("hairState", int(s_.hairState)).add("bodyState", int(s_.bodyState)).add("showerMode", int(s_.showerMode));
    r.add("shampooHeld", s_.shampooHeld).add("soapHeld", s_.soapHeld).add("towelHeld", s_.towelHeld);
    r.add("towelReady", s_.towelReady).add("voiceReady", s_.voiceReady).add("rubSoundReady", s_.rubSoundReady);
    r.add("wipedDrops", s_.wipedDrops);
    r.add("shampooDone", s_.shampooDone).add("soapDone", s_.soapDone).add("flowersDone", s_.flowersDone);
    r.add("bubblesDone", s_.bubblesDone).add("showerUsed", s_.showerUsed).add("towelDone", s_.towelDone);
}
