// What the pool shows the dump: where the girl is, the drink, the toys.
#include "game/activities/pool/pool_view.h"

void Pool_View::reportScreenState(reef::StateReport& r) const {
    r.add("doneCount", s_.doneCount).add("girlPlace", int(s_.girlPlace)).add("drinkState", int(s_.drinkState));
    r.add("selectedItem", int(s_.selectedItem)).add("toysOpen", int(s_.toysOpen)).add("pendingToy", int(s_.pendingToy));
    r.add("drinkDone", s_.drinkDone).add("ballDone", s_.ballDone).add("tubeDone", s_.tubeDone);
    r.add("ballHintShown", s_.ballHintShown).add("tubeHintShown", s_.tubeHintShown);
}
