#pragma once
// Sequence, spawn, repeat and repeat-forever. Child time is kept in
// seconds; a long step finishes every child it passes, in order, each
// instant child exactly once; finished children never run again.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/actions/action.h"
#include "engine/actions/steady_plan.h"

namespace reef {

// Children of a container, kept in the action pool.
using ActionChildren = std::vector<ActionPtr, slab::Allocator<ActionPtr>>;

// Children that are there (null ones are left out).
std::size_t countChildren(const ActionPtr* first, const ActionPtr* last);

// Sequences and spawns are read only when a child starts, ends or moves
// on; their blocks lie apart, so that a steady frame streams the loops and
// leaves it reads and not them.
using InContainers = slab::Pooled<slab::Region::Containers>;
// Endless loops: what a steady frame reads of a node's actions, side by side.
using InLoops = slab::Pooled<slab::Region::Loops>;

// A container's children in a fixed array: inside the container for the
// usual few, one block of the pool for more. A step reads the container's
// own lines and nothing else to find its running child.
template <class T, std::size_t Inline>
class ChildArray {
public:
    explicit ChildArray(std::size_t n) : size_(std::uint32_t(n)) {
        T* p = n <= Inline ? store_.inline_ : (store_.heap = static_cast<T*>(slab::allocate(n * sizeof(T), slab::Region::Containers)));
        for (std::size_t i = 0; i < n; ++i) new (p + i) T();
    }
    ~ChildArray() {
        T* p = begin();
        for (std::size_t i = 0; i < size_; ++i) p[i].~T();
        if (size_ > Inline) slab::release(p, size_ * sizeof(T), slab::Region::Containers);
    }
    ChildArray(const ChildArray&) = delete;
    ChildArray& operator=(const ChildArray&) = delete;
    std::size_t size() const { return size_; }
    T& operator[](std::size_t i) { return begin()[i]; }
    const T& operator[](std::size_t i) const { return begin()[i]; }
    T* begin() { return size_ <= Inline ? store_.inline_ : store_.heap; }
    T* end() { return begin() + size_; }
    const T* begin() const { return size_ <= Inline ? store_.inline_ : store_.heap; }
    const T* end() const { return begin() + size_; }

private:
    union Store {
        Store() {}
        ~Store() {}
        T inline_[Inline];
        T* heap;
    };
    std::uint32_t size_;
    Store store_;
};

class Sequence : public Action, public InContainers {
public:
    using InContainers::operator new;
    using InContainers::operator delete;
    static Ptr<Sequence> create(std::initializer_list<ActionPtr> children) { return make<Sequence>(children); }
    explicit Sequence(std::initializer_list<ActionPtr> children) : Sequence(children.begin(), children.end()) {}
    explicit Sequence(const std::vector<ActionPtr>& children) : Sequence(children.data(), children.data() + children.size()) {}
    explicit Sequence(const ActionChildren& children) : Sequence(children.data(), children.data() + children.size()) {}
    double duration() const override { return total_; }
    void start(Node* target) override;
    void seek(double t) override;
    void stop() override;
    const char* name() const override { return "sequence"; }

protected:
    bool planSteady(SteadyPlan& plan, double offset) override;

private:
    // A child with the time it starts at; it ends where the next starts
    // (the last at the total).
    struct Step {
        ActionPtr action;
        double start = 0;
    };
    Sequence(const ActionPtr* first, const ActionPtr* last);
    // Starts, finishes and moves on to children: the rare part of a seek.
    void seekOn(double t);
    std::uint32_t cur_ = 0;
    bool curStarted_ = false;
    ChildArray<Step, 4> steps_;
    double total_ = 0;
};

class Spawn : public Action, public InContainers {
public:
    using InContainers::operator new;
    using InContainers::operator delete;
    static Ptr<Spawn> create(std::initializer_list<ActionPtr> children) { return make<Spawn>(children); }
    explicit Spawn(std::initializer_list<ActionPtr> children) : Spawn(children.begin(), children.end()) {}
    explicit Spawn(const std::vector<ActionPtr>& children) : Spawn(children.data(), children.data() + children.size()) {}
    explicit Spawn(const ActionChildren& children) : Spawn(children.data(), children.data() + children.size()) {}
    double duration() const override { return total_; }
    void start(Node* target) override;
    void seek(double t) override;
    void stop() override;
    const char* name() const override { return "spawn"; }

protected:
    bool planSteady(SteadyPlan& plan, double offset) override;

private:
    // `end` is the length of a child that ends before the spawn does, NaN
    // for the others (no time reaches it).
    struct Part {
        ActionPtr action;
        double end = 0;
        bool finished = false;
    };
    Spawn(const ActionPtr* first, const ActionPtr* last);
    double total_ = 0;
    ChildArray<Part, 2> parts_;
};

class Repeat : public Action {
public:
    static Ptr<Repeat> create(ActionPtr inner, unsigned times) { return make<Repeat>(std::move(inner), times); }
    Repeat(ActionPtr inner, unsigned times);
    double duration() const override;
    void start(Node* target) override;
    void seek(double t) override;
    void stop() override;
    const char* name() const override { return "repeat"; }

private:
    unsigned times_;
    unsigned cycle_ = 0;
    bool finished_ = false;
    ActionPtr inner_;
    double innerLength_;  // lengths never change once made
};

// Never done: counts as a running action for ever. A cycle restarts at
// once and carries the time left over, so loops do not drift.
class RepeatForever : public Action, public InLoops {
public:
    using InLoops::operator new;
    using InLoops::operator delete;
    static Ptr<RepeatForever> create(ActionPtr inner) { return make<RepeatForever>(std::move(inner)); }
    explicit RepeatForever(ActionPtr inner) : inner_(std::move(inner)), innerLength_(inner_ ? inner_->duration() : 0) {}
    double duration() const override { return kForever; }
    void start(Node* target) override;
    void seek(double t) override;
    void stop() override;
    const char* name() const override { return "repeat_forever"; }
    // Off: every step takes the whole path (to check the short one matches).
    void useSteadyPlans(bool on) { steadyPlans_ = on; }

private:
    // Ends and restarts cycles, and bodies of no or endless length.
    void seekOn(double t, double dt);
    // Seeks the body the whole way, then asks it for its steady plan.
    void seekInner(double t);
    // Ends the plan; leaves get their lent state back.
    void unplan();
    ActionPtr inner_;
    double innerLength_;  // lengths never change once made
    double last_ = 0;
    double innerT_ = 0;
    bool planned_ = false;
    bool steadyPlans_ = true;
    SteadyPlan plan_;
};

}  // namespace reef
