#pragma once
// Sequence, spawn, repeat and repeat-forever. Child time is kept in
// seconds; a long step finishes every child it passes, in order, each
// instant child exactly once; finished children never run again.
#include <initializer_list>
#include <vector>

#include "engine/actions/action.h"

namespace reef {

// Children of a container, kept in the action pool.
using ActionChildren = std::vector<ActionPtr, slab::Allocator<ActionPtr>>;

class Sequence : public Action {
public:
    void warm(int level) const override;
    static Ptr<Sequence> create(std::initializer_list<ActionPtr> children) { return make<Sequence>(ActionChildren(children)); }
    explicit Sequence(const std::vector<ActionPtr>& children) : Sequence(ActionChildren(children.begin(), children.end())) {}
    explicit Sequence(ActionChildren children);
    double duration() const override { return total_; }
    void start(Node* target) override;
    void seek(double t) override;
    void stop() override;
    const char* name() const override { return "sequence"; }

private:
    ActionChildren children_;
    std::vector<double, slab::Allocator<double>> starts_;
    double total_ = 0;
    std::size_t cur_ = 0;
    bool curStarted_ = false;
};

class Spawn : public Action {
public:
    void warm(int level) const override;
    static Ptr<Spawn> create(std::initializer_list<ActionPtr> children) { return make<Spawn>(ActionChildren(children)); }
    explicit Spawn(const std::vector<ActionPtr>& children) : Spawn(ActionChildren(children.begin(), children.end())) {}
    explicit Spawn(ActionChildren children);
    double duration() const override { return total_; }
    void start(Node* target) override;
    void seek(double t) override;
    void stop() override;
    const char* name() const override { return "spawn"; }

private:
    ActionChildren children_;
    std::vector<bool, slab::Allocator<bool>> finished_;
    double total_ = 0;
};

class Repeat : public Action {
public:
    void warm(int level) const override;
    static Ptr<Repeat> create(ActionPtr inner, unsigned times) { return make<Repeat>(std::move(inner), times); }
    Repeat(ActionPtr inner, unsigned times);
    double duration() const override;
    void start(Node* target) override;
    void seek(double t) override;
    void stop() override;
    const char* name() const override { return "repeat"; }

private:
    ActionPtr inner_;
    unsigned times_;
    unsigned cycle_ = 0;
    bool finished_ = false;
};

// Never done: counts as a running action for ever. A cycle restarts at
// once and carries the time left over, so loops do not drift.
class RepeatForever : public Action {
public:
    void warm(int level) const override;
    static Ptr<RepeatForever> create(ActionPtr inner) { return make<RepeatForever>(std::move(inner)); }
    explicit RepeatForever(ActionPtr inner) : inner_(std::move(inner)) {}
    double duration() const override { return kForever; }
    void start(Node* target) override;
    void seek(double t) override;
    void stop() override;
    const char* name() const override { return "repeat_forever"; }

private:
    ActionPtr inner_;
    double last_ = 0;
    double innerT_ = 0;
};

}  // namespace reef
