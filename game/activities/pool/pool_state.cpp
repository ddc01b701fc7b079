// What the pool shows the dump: where the girl is, the drink, the toys.
#include "game/activities/pool/pool_view.h"

void Pool_View::reportScreenState(reef::StateReport& r) const {
    r.add("doneCount", doneCount).add("girlPlace", int(girlPlace)).add("drinkState", int(drinkState));
    r.add("selectedItem", int(selectedItem)).add("toysOpen", toysOpen).add("pendingToy", int(pendingToy));
    r.add("drinkDone", drinkDone).add("ballDone", ballDone).add("tubeDone", tubeDone);
    r.add("ballHintShown", ballHintShown).add("tubeHintShown", tubeHintShown);
}
