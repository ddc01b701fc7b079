#pragma once
// What a step of an endless loop reaches while no child starts, ends or
// moves on: the running leaves, each with the one start time taken off the
// loop's time on its way down, and the bounds every container tests on its
// way. While all bounds hold, seeking the leaves straight does what the
// whole tree would, with the same arithmetic, and leaves the containers as
// they were.
#include <cmath>
#include <cstdint>

namespace reef {

class Action;

class SteadyPlan {
public:
    static constexpr double kEpsilon = 1e-9;  // the containers' slack
    static constexpr int kMaxLeaves = 3;
    static constexpr int kMaxBounds = 4;
    enum class Test : std::uint8_t {
        Before,  // u + slack < bound: a later child starts at the bound
        Away,    // |u - bound| > slack: the last child is not at its end
    };

    void clear() { leaves_ = bounds_ = 0; }
    // u is the loop's time less `offset`; false when the plan is full.
    bool addBound(double offset, Test test, double bound) {
        if (bounds_ == kMaxBounds) return false;
        Bound& b = bound_[bounds_++];
        b.offset = offset;
        b.value = bound;
        b.test = test;
        return true;
    }
    bool addLeaf(Action* leaf, double offset) {
        if (leaves_ == kMaxLeaves) return false;
        leaf_[leaves_].action = leaf;
        leaf_[leaves_++].offset = offset;
        return true;
    }
    bool holds(double t) const {
        for (int i = 0; i < bounds_; ++i) {
            const Bound& b = bound_[i];
            const double u = t - b.offset;
            if (b.test == Test::Before ? !(u + kEpsilon < b.value) : !(std::fabs(u - b.value) > kEpsilon)) return false;
        }
        return true;
    }
    int leaves() const { return leaves_; }
    Action* leaf(int i) const { return leaf_[i].action; }
    // The leaf's own time, as the containers hand it down.
    double leafTime(int i, double t) const { return t - leaf_[i].offset; }

private:
    struct Leaf {
        Action* action;
        double offset;
    };
    struct Bound {
        double offset;
        double value;
        Test test;
    };
    std::uint8_t leaves_ = 0;
    std::uint8_t bounds_ = 0;
    Bound bound_[kMaxBounds];
    Leaf leaf_[kMaxLeaves];
};

}  // namespace reef
