// What the bath shows the dump: its stage, held tools, counters and gates.
#include "game/activities/bath/bath_view.h"

void BathView::reportScreenState(reef::StateReport& r) const {
    r.add("stageCount", stageCount).add("touchGate", touchGate).add("tubFull", tubFull);
    r.add("hintStep", int(hintStep)).add("hintLevel", int(hintLevel));
    r.add("hairState", int(hairState)).add("bodyState", int(bodyState)).add("showerMode", int(showerMode));
    r.add("shampooHeld", shampooHeld).add("soapHeld", soapHeld).add("towelHeld", towelHeld);
    r.add("towelReady", towelReady).add("voiceReady", voiceReady).add("rubSoundReady", rubSoundReady);
    r.add("wipedDrops", wipedDrops);
    r.add("shampooDone", shampooDone).add("soapDone", soapDone).add("flowersDone", flowersDone);
    r.add("bubblesDone", bubblesDone).add("showerUsed", showerUsed).add("towelDone", towelDone);
}
