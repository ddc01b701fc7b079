// What the spa shows the dump: the stage, the tools in hand, the choices.
#include "game/activities/spa/princess_phase3.h"

void Princess_Phase3::reportScreenState(reef::StateReport& r) const {
    r.add("stageNo", int(stageNo)).add("doneCount", doneCount).add("tapOpen", tapOpen).add("tapDone", tapDone);
    r.add("hairMaskNo", hairMaskNo).add("faceMaskNo", faceMaskNo);
    r.add("hairMaskSet", hairMaskSet).add("faceMaskSet", faceMaskSet).add("foamOpen", foamOpen);
    r.add("brushInHand", brushInHand).add("showerInHand", showerInHand).add("towelInHand", towelInHand);
    r.add("foodInHand", foodInHand).add("showerReady", showerReady).add("towelReady", towelReady);
    r.add("wipeSoundOn", wipeSoundOn).add("plateNo", plateNo);
    r.add("topLightDone", topLightDone).add("tableDecoDone", tableDecoDone).add("foodDone", foodDone);
}
