// What the spa shows the dump: the stage, the tools in hand, the choices.
#include "game/activities/spa/princess_phase3.h"

void Princess_Phase3::reportScreenState(reef::StateReport& r) const {
    // The stage is reported as its number, so reordering the enum's values changes what readers of
    // the report see.
    r.add("stageNo", int(s_.stageNo)).add("doneCount", s_.doneCount).add("tapOpen", s_.tapOpen).add("tapDone", s_.tapDone);
    r.add("hairMaskNo", s_.hairMaskNo).add("faceMaskNo", s_.faceMaskNo);
    // rinseDone clears the stage's mask flag and sets foamOpen together, so these values tell a
    // mask awaiting the shower from foam awaiting the towel.
    r.add("hairMaskSet", s_.hairMaskSet).add("faceMaskSet", s_.faceMaskSet).add("foamOpen", s_.foamOpen);
    r.add("brushInHand", s_.brushInHand).add("showerInHand", s_.showerInHand).add("towelInHand", s_.towelInHand);
    r.add("foodInHand", s_.foodInHand).add("showerReady", s_.showerReady).add("towelReady", s_.towelReady);
    r.add("wipeSoundOn", s_.wipeSoundOn).add("plateNo", s_.plateNo);
    r.add("topLightDone", s_.topLightDone).add("tableDecoDone", s_.tableDecoDone).add("foodDone", s_.foodDone);
}
