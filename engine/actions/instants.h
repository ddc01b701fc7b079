/*
 * Provides zero-length actions that do their work on the first seek after a start. The base class
 * handles the timing and the once-only rule, while each subclass supplies execute and the values
 * it needs. start must come before seek, because it sets the target and arms the action again.
 */
#pragma once
// Actions that take no time: they run once when reached.
#include <functional>
#include <memory>

#include "engine/actions/action.h"
#include "engine/core/math.h"

namespace reef {

class Instant : public Action {
public:
    double duration() const override { return 0; }
    void start(Node* target) override { Action::start(target); fired_ = false; }
    // The time is ignored. fired_ is set before execute, so a seek made from inside the call
    // cannot run it a second time.
    void seek(double) override {
        if (fired_) return;
        fired_ = true;
        execute();
    }
    virtual void execute() = 0;

private:
    bool fired_ = false;
};

class CallFunc : public Instant {
public:
    static Ptr<CallFunc> create(std::function<void()> fn) { return make<CallFunc>(std::move(fn)); }
    // An empty function is stored as a null pointer, which execute tests before calling.
    explicit CallFunc(std::function<void()> fn)
        : fn_(fn ? std::allocate_shared<std::function<void()>>(slab::Allocator<std::function<void()>>(), std::move(fn))
                 : nullptr) {}
    void execute() override;
    const char* name() const override { return "call"; }

private:
    // Shared so that execute can hold a second reference while the function runs.
    std::shared_ptr<std::function<void()>> fn_;
};

class Place : public Instant {
public:
    static Ptr<Place> create(Vec2 p) { return make<Place>(p); }
    explicit Place(Vec2 p) : p_(p) {}
    void execute() override;
    const char* name() const override { return "place"; }

private:
    Vec2 p_;
};

class Show : public Instant {
public:
    static Ptr<Show> create() { return make<Show>(); }
    void execute() override;
    const char* name() const override { return "show"; }
};

class Hide : public Instant {
public:
    static Ptr<Hide> create() { return make<Hide>(); }
    void execute() override;
    const char* name() const override { return "hide"; }
};

// Acts on sprites only; other node kinds are left alone.
class FlipX : public Instant {
public:
    static Ptr<FlipX> create(bool flip) { return make<FlipX>(flip); }
    explicit FlipX(bool flip) : flip_(flip) {}
    void execute() override;
    const char* name() const override { return "flip_x"; }

private:
    bool flip_;
};

class RemoveSelf : public Instant {
public:
    static Ptr<RemoveSelf> create() { return make<RemoveSelf>(); }
    void execute() override;
    const char* name() const override { return "remove_self"; }
};

}  // namespace reef
