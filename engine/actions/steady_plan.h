#pragma once
// What a step of an endless loop reaches while no child starts, ends or
// moves on: the running leaves, each with the one start time taken off the
// loop's time on its way down, and the bounds the containers test on its
// way. While all bounds hold, seeking the leaves straight does what the
// whole tree would, with the same arithmetic, and leaves the containers as
// they were.
//
// A leaf whose state is one small copyable struct lends a copy to the plan,
// with the function its own update runs on it: steady steps then read the
// plan and the node and no leaf at all. The plan hands the state back
// before the leaf itself runs again.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/actions/action.h"
#include "engine/time/frame_time.h"

namespace reef {

class Node;

class SteadyPlan {
public:
    static constexpr double kEpsilon = kClockSlack;  // the containers' slack
    static constexpr int kMaxLeaves = 2;
    static constexpr std::size_t kStateBytes = 24;

    // A leaf's lent state: `step` seeks the copy to time t of a leaf of
    // `length` seconds, on its node.
    struct Lent {
        using Step = void (*)(void* state, Node* target, double t, double length);
        Step step;
        const void* state;
        std::size_t bytes;
        double length;
    };

    void clear() {
        leaves_ = 0;
        before_ = kNone;
        leaf_[0].before = kNone;
    }
    // Holds while u + slack < bound, u being the loop's time less `offset`:
    // 0, or the offset of the leaf added next, which tests it on its own
    // time (kept in that leaf's slot until it comes). Two bounds on the
    // same u are one: the smaller.
    bool addBound(double offset, double bound) {
        if (offset == 0) {
            if (bound < before_) before_ = bound;
            return true;
        }
        if (leaves_ == kMaxLeaves) return false;
        Leaf& next = leaf_[leaves_];
        if (next.before != kNone && offset != next.offset) return false;
        next.offset = offset;
        if (bound < next.before) next.before = bound;
        return true;
    }
    // False when the plan is full or the bounds waiting are on another time.
    // Without `lent` a steady step seeks the leaf itself.
    bool addLeaf(Action* leaf, double offset, const Lent* lent = nullptr) {
        if (leaves_ == kMaxLeaves) return false;
        Leaf& next = leaf_[leaves_];
        if (next.before != kNone && offset != next.offset) return false;
        next.action = leaf;
        next.offset = offset;
        next.step = nullptr;
        if (lent && lent->bytes <= kStateBytes) {
            next.step = lent->step;
            next.length = lent->length;
            std::memcpy(next.state, lent->state, lent->bytes);
        }
        if (++leaves_ < kMaxLeaves) leaf_[leaves_].before = kNone;
        return true;
    }
    // Every bound has a leaf to test it.
    bool complete() const { return leaves_ == kMaxLeaves || leaf_[leaves_].before == kNone; }
    bool holds(double t) const {
        if (!(t + kEpsilon < before_)) return false;
        for (int i = 0; i < leaves_; ++i)
            if (!(leafTime(i, t) + kEpsilon < leaf_[i].before)) return false;
        return true;
    }
    int leaves() const { return leaves_; }
    Action* leaf(int i) const { return leaf_[i].action; }
    // True when a steady step reads the leaf itself.
    bool readsLeaf(int i) const { return leaf_[i].step == nullptr; }
    // The leaf's own time, as the containers hand it down.
    double leafTime(int i, double t) const { return t - leaf_[i].offset; }
    // Seeks leaf i to the loop's time t.
    void seek(int i, Node* target, double t) {
        Leaf& l = leaf_[i];
        if (l.step) return l.step(l.state, target, t - l.offset, l.length);
        l.action->seek(t - l.offset);
    }
    // Hands lent states back to their leaves (before they run themselves).
    void giveBack();

private:
    static constexpr double kNone = std::numeric_limits<double>::infinity();
    struct Leaf {
        Action* action;
        Lent::Step step;  // null: the leaf lent nothing
        double offset;
        double before;  // on the leaf's own time
        double length;
        alignas(8) unsigned char state[kStateBytes];
    };
    double before_ = kNone;  // on the loop's time
    std::uint8_t leaves_ = 0;
    Leaf leaf_[kMaxLeaves];
};

}  // namespace reef
