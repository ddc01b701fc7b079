/*
 * Returns lent state to each leaf's action, passing over leaves without any.
 */
#include "engine/actions/steady_plan.h"

#include "engine/actions/action.h"

namespace reef {

void SteadyPlan::giveBack() {
    for (int i = 0; i < leaves_; ++i)
        if (leaf_[i].step) leaf_[i].action->takeBack(leaf_[i].state);
}

}  // namespace reef
