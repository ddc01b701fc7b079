#pragma once
// Timed actions. Every action runs on one node and is driven by seek(t),
// t being its own time in seconds. Containers turn their time into their
// children's time in seconds, so sums of durations line up with timers.
#include <cstdint>
#include <limits>

#include "engine/core/slab_pool.h"
#include "engine/core/ref.h"

namespace reef {

class Node;
class Action;
class SteadyPlan;
using ActionPtr = Ptr<Action>;

class Action : public RefCounted, public slab::Pooled<slab::Region::Actions> {
public:
    static constexpr double kForever = std::numeric_limits<double>::infinity();

    // Length in seconds (0 for instant actions, kForever for endless ones).
    virtual double duration() const = 0;
    // Called when the action (or the container reaching it) starts on a
    // node; captures start values.
    virtual void start(Node* target) { target_ = target; }
    // Local time in seconds; may lie outside [0, duration] under eases.
    virtual void seek(double t) = 0;
    // Called once the action has finished or was stopped.
    virtual void stop() {}
    // Short lower-case name of the kind ("sequence", "move_to"), for dumps.
    virtual const char* name() const { return "action"; }

    Node* target() const { return target_; }
    void setTag(int t) { tag_ = t; }
    int getTag() const { return tag_; }
    bool isDone() const { return done_; }
    // True once the top-level action holding this one was stopped.
    bool cancelled() const { return (root_ ? root_ : this)->cancelled_; }

protected:
    // ---- the containers' and steady plans' hooks (engine internal)
    friend class Sequence;
    friend class Spawn;
    friend class Repeat;
    friend class RepeatForever;
    friend class Ease;
    friend class SteadyPlan;
    // Adds to `plan` the leaves a seek reaches, and the bounds it tests,
    // while no child starts, ends or moves on; `offset` is what was taken
    // off the loop's time on the way here. False where the step cannot be
    // told that way (the loop then takes the whole path).
    virtual bool planSteady(SteadyPlan&, double /*offset*/) { return false; }
    // Takes back the state a leaf lent to a steady plan (see there).
    virtual void takeBack(const void* /*state*/) {}
    // Containers hand their root down before starting a child.
    void adoptRoot(const Action* parent) { root_ = parent->root_ ? parent->root_ : parent; }

    // Fields read every step come first; the flags end the block so that
    // subclasses start their fields in its padding.
    int tag_ = -1;
    const Action* root_ = nullptr;
    Node* target_ = nullptr;

private:
    // The runner's flags, for the runner, the node's list and the node; the
    // clocks live in the list (engine/actions/action_list.h), only top-level
    // actions need them.
    friend class ActionRunner;
    friend struct RunningAction;
    friend class Node;
    bool started_ = false;
    bool done_ = false;
    bool cancelled_ = false;
    bool frozen_ = false;
};

}  // namespace reef
