#pragma once
// A node's running actions in the order they were started, with the
// runner's clocks (engine internal). Most nodes run one at a time: that one
// lives inside the node, so a step reads no block beside it; a second and
// more move to one block of the node pool.
#include <cstdint>
#include <new>
#include <utility>

#include "engine/actions/action.h"
#include "engine/core/slab_pool.h"
#include "engine/time/frame_time.h"

namespace reef {

// A top-level action in its node's list, with the runner's clocks.
struct RunningAction {
    explicit RunningAction(Action* a) : action(a), length(a->duration()) {}
    ActionPtr action;
    double length;  // lengths never change once made
    double lastClock = 0;
    double elapsed = 0;
    std::uint64_t addedPass = 0;
    // Moves the time on by dt: done once the length is reached. Sums of
    // 1/60 steps drift in the last bits; the slack keeps "due at T" due at T.
    void advance(double dt) {
        elapsed += dt;
        const double t = elapsed;
        Action* a = action.get();
        if (length == Action::kForever) return a->seek(t);
        if (t + kClockSlack >= length) {
            // The entry may move while the action runs: read it no more.
            const double d = length;
            a->seek(d);
            a->done_ = true;
        } else {
            a->seek(t);
        }
    }
};

class ActionList {
public:
    ActionList() noexcept {}
    ActionList(ActionList&& o) noexcept : size_(o.size_), cap_(o.cap_) {
        // A block changes owner by pointer alone; an inline entry has to be moved out and its old
        // slot destroyed, as the source will count itself empty.
        if (o.cap_ > 1) {
            store_.many = o.store_.many;
        } else if (o.size_ == 1) {
            new (&store_.one) RunningAction(std::move(o.store_.one));
            o.store_.one.~RunningAction();
        }
        o.size_ = 0;
        o.cap_ = 1;
    }
    ActionList(const ActionList&) = delete;
    ActionList& operator=(const ActionList&) = delete;
    ActionList& operator=(ActionList&&) = delete;
    ~ActionList() {
        clear();
        if (cap_ > 1) slab::release(store_.many, cap_ * sizeof(RunningAction), slab::Region::Nodes);
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // Tests capacity, not size: a list that shrank back to one entry still keeps it in the block.
    RunningAction* data() { return cap_ > 1 ? store_.many : &store_.one; }
    const RunningAction* data() const { return cap_ > 1 ? store_.many : &store_.one; }
    RunningAction* begin() { return data(); }
    RunningAction* end() { return data() + size_; }
    const RunningAction* begin() const { return data(); }
    const RunningAction* end() const { return data() + size_; }
    RunningAction& operator[](std::size_t i) { return data()[i]; }
    RunningAction& back() { return data()[size_ - 1]; }
    const RunningAction& back() const { return data()[size_ - 1]; }

    RunningAction& emplace_back(Action* a) {
        if (size_ == cap_) grow();
        // The entry's constructor asks the action for its duration, so `a` must not be null.
        RunningAction* at = new (data() + size_) RunningAction(a);
        ++size_;
        return *at;
    }
    void erase(RunningAction* at) {
        RunningAction* last = end() - 1;
        for (; at != last; ++at) *at = std::move(at[1]);
        last->~RunningAction();
        --size_;
    }
    // Keeps the order of the rest.
    template <class Pred>
    void eraseIf(Pred pred) {
        // With A, B, C and B matching, C moves into B's slot, the third slot is destroyed and the
        // size becomes 2.
        RunningAction* w = begin();
        for (RunningAction* r = begin(); r != end(); ++r) {
            if (pred(*r)) continue;
            if (w != r) *w = std::move(*r);
            ++w;
        }
        const std::uint32_t kept = std::uint32_t(w - begin());
        for (; w != end(); ++w) w->~RunningAction();
        size_ = kept;
    }
    void clear() {
        for (RunningAction& r : *this) r.~RunningAction();
        size_ = 0;
    }

private:
    void grow() {
        // Capacity goes 1, 4, 8, 16.
        const std::uint32_t cap = cap_ * 2 < 4 ? 4 : cap_ * 2;
        auto* fresh = static_cast<RunningAction*>(slab::allocate(cap * sizeof(RunningAction), slab::Region::Nodes));
        RunningAction* old = data();
        for (std::uint32_t i = 0; i < size_; ++i) {
            new (fresh + i) RunningAction(std::move(old[i]));
            old[i].~RunningAction();
        }
        if (cap_ > 1) slab::release(old, cap_ * sizeof(RunningAction), slab::Region::Nodes);
        // Written only after the old entries are gone: this pointer overlaps the inline entry's
        // bytes.
        store_.many = fresh;
        cap_ = cap;
    }

    union Store {
        Store() {}
        ~Store() {}
        RunningAction one;
        RunningAction* many;
    };
    std::uint32_t size_ = 0;
    std::uint32_t cap_ = 1;
    Store store_;
};

}  // namespace reef
