#pragma once
// What a step of an endless loop reaches while no child starts, ends or
// moves on: the running leaves, each with the one start time taken off the
// loop's time on its way down, and the bounds the containers test on its
// way. While all bounds hold, seeking the leaves straight does what the
// whole tree would, with the same arithmetic, and leaves the containers as
// they were.
#include <cstdint>
#include <limits>

namespace reef {

class Action;

class SteadyPlan {
public:
    static constexpr double kEpsilon = 1e-9;  // the containers' slack
    static constexpr int kMaxLeaves = 2;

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
    bool addLeaf(Action* leaf, double offset) {
        if (leaves_ == kMaxLeaves) return false;
        Leaf& next = leaf_[leaves_];
        if (next.before != kNone && offset != next.offset) return false;
        next.action = leaf;
        next.offset = offset;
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
    // The leaf's own time, as the containers hand it down.
    double leafTime(int i, double t) const { return t - leaf_[i].offset; }

private:
    static constexpr double kNone = std::numeric_limits<double>::infinity();
    struct Leaf {
        Action* action;
        double offset;
        double before;  // on the leaf's own time
    };
    double before_ = kNone;  // on the loop's time
    std::uint8_t leaves_ = 0;
    Leaf leaf_[kMaxLeaves];
};

}  // namespace reef
