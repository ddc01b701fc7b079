/*
 * Moves running actions on by the clock time passed since each one's last step, then drops those
 * that are done or cancelled. A node stores the index of its own slot in the list, so adding and
 * removing need no search. Removal only empties the slot, and the gaps close at the end of a step.
 */
#include "engine/actions/action_runner.h"

#include <algorithm>

#include "engine/actions/action.h"
#include "engine/scene/node_actions.h"

namespace reef {

void ActionRunner::begin(Node* node, RunningAction& entry, double clock) {
    Action* action = entry.action.get();
    action->started_ = true;
    entry.lastClock = clock;
    // Started while actions are being stepped: its first step is next frame.
    entry.addedPass = inPass_ ? pass_ : 0;
    action->start(node);
    track(node);
}

void ActionRunner::track(Node* node) {
    int& idx = node->actionIndexInternal();
    if (idx >= 0) return;
    idx = int(nodes_.size());
    nodes_.push_back(node);
}

void ActionRunner::untrack(Node* node) {
    int& idx = node->actionIndexInternal();
    if (idx < 0) return;
    // Emptied, not erased: a step may be walking the list, and the other nodes' stored indices
    // must stay right.
    if (std::size_t(idx) < nodes_.size() && nodes_[std::size_t(idx)] == node) nodes_[std::size_t(idx)] = nullptr;
    idx = -1;
    holes_ = true;
}

std::size_t ActionRunner::trackedNodes() const {
    return std::size_t(std::count_if(nodes_.begin(), nodes_.end(), [](Node* n) { return n != nullptr; }));
}

void ActionRunner::step(double clock) {
    ++pass_;
    inPass_ = true;
    // Nodes tracked during the pass land at n or beyond and wait for the next step.
    const std::size_t n = nodes_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Node* node = nodes_[i];
        if (!node) continue;
        Ptr<Node> keep(node);
        auto& list = node->actionsInternal();
        bool finished = false;
        for (std::size_t j = 0; j < list.size(); ++j) {
            RunningAction& entry = list[j];
            Action* a = entry.action.get();
            if (a->done_ || a->cancelled_) { finished = true; continue; }
            if (!a->started_ || entry.addedPass == pass_) continue;
            if (a->frozen_) {
                // Keeps up with the clock, so a thawed action does not jump over the time it was
                // frozen.
                entry.lastClock = clock;
                continue;
            }
            Ptr<Action> hold(a);
            const double dt = clock - entry.lastClock;
            entry.lastClock = clock;
            // The entry may move while the action runs (it may start others).
            entry.advance(dt);
            if (a->done_) {
                finished = true;
                if (!a->cancelled_) a->stop();
            }
        }
        if (finished) list.eraseIf([](const RunningAction& r) { return r.action->done_ || r.action->cancelled_; });
        if (list.empty()) untrack(node);
    }
    inPass_ = false;
    compact();
}

void ActionRunner::compact() {
    if (!holes_) return;
    std::size_t w = 0;
    for (std::size_t r = 0; r < nodes_.size(); ++r) {
        Node* node = nodes_[r];
        if (!node) continue;
        // From A, null, C this gives A index 0 and C index 1: the order stays and each index
        // matches its slot again.
        node->actionIndexInternal() = int(w);
        nodes_[w++] = node;
    }
    nodes_.resize(w);
    holes_ = false;
}

}  // namespace reef
