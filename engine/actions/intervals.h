#pragma once
// Actions with a length: moves, jumps, scales, rotations, fades, tints,
// delays and progress. Position actions stack: each adds only the change of
// its own path, so two running together on a node both take effect. The
// others write their property, the later-started one winning.
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/actions/action.h"
#include "engine/actions/steady_plan.h"
#include "engine/core/math.h"

namespace reef {

class Interval : public Action {
public:
    explicit Interval(double d) : d_(d < 0 ? 0 : d) {}
    double duration() const override { return d_; }
    void seek(double t) override;
    // p = t / duration; 1 at the end (also for zero length); not clamped.
    virtual void update(double p) = 0;
    // Each kind seeks straight into its own update (both final), so a step
    // makes one call through the table, not two.
    double progress(double t) const { return progressOf(t, d_); }

protected:
    bool planSteady(SteadyPlan& plan, double offset) override { return plan.addLeaf(this, offset); }
    static double progressOf(double t, double length) { return length > 0 ? t / length : 1.0; }
    double d_;
};

// A leaf whose whole state is one small copyable `State`, moved by
// `Self::apply`. Its own update and a steady plan's step on a lent copy
// both run that one function, so both do the same arithmetic.
template <class Self, class State>
class LendingInterval : public Interval {
    static_assert(std::is_trivially_copyable_v<State> && sizeof(State) <= SteadyPlan::kStateBytes &&
                  alignof(State) <= 8);

public:
    void update(double p) final { Self::apply(s_, target_, p); }
    void seek(double t) final { update(progress(t)); }

protected:
    bool planSteady(SteadyPlan& plan, double offset) final {
        const SteadyPlan::Lent lent{&stepLent, &s_, sizeof(State), d_};
        return plan.addLeaf(this, offset, &lent);
    }
    void takeBack(const void* state) final { std::memcpy(&s_, state, sizeof(State)); }
    LendingInterval(double d, State s) : Interval(d), s_(s) {}
    State s_;

private:
    static void stepLent(void* state, Node* target, double t, double length) {
        Self::apply(*static_cast<State*>(state), target, progressOf(t, length));
    }
};

class DelayTime : public Interval {
public:
    const char* name() const override { return "delay"; }
    static Ptr<DelayTime> create(double d) { return make<DelayTime>(d); }
    explicit DelayTime(double d) : Interval(d) {}
    void update(double) final {}
    void seek(double) final {}
};

struct MoveState {
    Vec2 delta;
    Vec2 base;
    Vec2 last;
};

class MoveBy : public LendingInterval<MoveBy, MoveState> {
public:
    const char* name() const override { return "move_by"; }
    static Ptr<MoveBy> create(double d, Vec2 delta) { return make<MoveBy>(d, delta); }
    MoveBy(double d, Vec2 delta) : LendingInterval(d, {delta, {}, {}}) {}
    void start(Node* target) override;
    static void apply(MoveState& s, Node* target, double p);
};

class MoveTo : public MoveBy {
public:
    const char* name() const override { return "move_to"; }
    static Ptr<MoveTo> create(double d, Vec2 to) { return make<MoveTo>(d, to); }
    MoveTo(double d, Vec2 to) : MoveBy(d, {}), to_(to) {}
    void start(Node* target) override;

private:
    Vec2 to_;
};

class JumpBy : public Interval {
public:
    const char* name() const override { return "jump_by"; }
    static Ptr<JumpBy> create(double d, Vec2 delta, float height, int jumps) {
        return make<JumpBy>(d, delta, height, jumps);
    }
    JumpBy(double d, Vec2 delta, float height, int jumps)
        : Interval(d), delta_(delta), height_(height), jumps_(jumps < 1 ? 1 : jumps) {}
    void start(Node* target) override;
    void update(double p) final;
    void seek(double t) final { update(progress(t)); }

protected:
    Vec2 delta_;
    float height_;
    int jumps_;
    Vec2 base_;
    Vec2 last_;
};

class JumpTo : public JumpBy {
public:
    const char* name() const override { return "jump_to"; }
    static Ptr<JumpTo> create(double d, Vec2 to, float height, int jumps) {
        return make<JumpTo>(d, to, height, jumps);
    }
    JumpTo(double d, Vec2 to, float height, int jumps) : JumpBy(d, {}, height, jumps), to_(to) {}
    void start(Node* target) override;

private:
    Vec2 to_;
};

struct ScaleState {
    float toX, toY;
    float fromX, fromY;
};

class ScaleTo : public LendingInterval<ScaleTo, ScaleState> {
public:
    const char* name() const override { return "scale_to"; }
    static Ptr<ScaleTo> create(double d, float s) { return make<ScaleTo>(d, s, s); }
    static Ptr<ScaleTo> create(double d, float sx, float sy) { return make<ScaleTo>(d, sx, sy); }
    ScaleTo(double d, float sx, float sy) : LendingInterval(d, {sx, sy, 1, 1}) {}
    void start(Node* target) override;
    static void apply(ScaleState& s, Node* target, double p);
};

class ScaleBy : public ScaleTo {
public:
    const char* name() const override { return "scale_by"; }
    static Ptr<ScaleBy> create(double d, float s) { return make<ScaleBy>(d, s, s); }
    static Ptr<ScaleBy> create(double d, float sx, float sy) { return make<ScaleBy>(d, sx, sy); }
    ScaleBy(double d, float sx, float sy) : ScaleTo(d, sx, sy), byX_(sx), byY_(sy) {}
    void start(Node* target) override;

private:
    float byX_, byY_;
};

struct RotateState {
    float to;
    float from;
};

// Linear from the current angle, no wrapping: 0 to 1080 is three turns.
class RotateTo : public LendingInterval<RotateTo, RotateState> {
public:
    const char* name() const override { return "rotate_to"; }
    static Ptr<RotateTo> create(double d, float angle) { return make<RotateTo>(d, angle); }
    RotateTo(double d, float angle) : LendingInterval(d, {angle, 0}) {}
    void start(Node* target) override;
    static void apply(RotateState& s, Node* target, double p);
};

class RotateBy : public RotateTo {
public:
    const char* name() const override { return "rotate_by"; }
    static Ptr<RotateBy> create(double d, float delta) { return make<RotateBy>(d, delta); }
    RotateBy(double d, float delta) : RotateTo(d, 0), by_(delta) {}
    void start(Node* target) override;

private:
    float by_;
};

struct FadeState {
    int to;
    int from;
};

class FadeTo : public LendingInterval<FadeTo, FadeState> {
public:
    const char* name() const override { return "fade_to"; }
    static Ptr<FadeTo> create(double d, int opacity) { return make<FadeTo>(d, opacity); }
    FadeTo(double d, int opacity) : LendingInterval(d, {opacity < 0 ? 0 : opacity > 255 ? 255 : opacity, 255}) {}
    void start(Node* target) override;
    static void apply(FadeState& s, Node* target, double p);
};

inline Ptr<FadeTo> FadeIn(double d) { return FadeTo::create(d, 255); }
inline Ptr<FadeTo> FadeOut(double d) { return FadeTo::create(d, 0); }

class TintTo : public Interval {
public:
    const char* name() const override { return "tint_to"; }
    static Ptr<TintTo> create(double d, Color3B c) { return make<TintTo>(d, c); }
    TintTo(double d, Color3B c) : Interval(d), to_(c) {}
    void start(Node* target) override;
    void update(double p) final;
    void seek(double t) final { update(progress(t)); }

private:
    Color3B to_;
    Color3B from_;
};

// Percentage of a progress bar, linear from the current value.
class ProgressTo : public Interval {
public:
    const char* name() const override { return "progress_to"; }
    static Ptr<ProgressTo> create(double d, float percent) { return make<ProgressTo>(d, percent); }
    ProgressTo(double d, float percent) : Interval(d), to_(percent) {}
    void start(Node* target) override;
    void update(double p) final;
    void seek(double t) final { update(progress(t)); }

private:
    float to_;
    float from_ = 0;
};

// Frame animation: one image file a frame, frame i shown from i * delay;
// the last frame stays on the sprite. Each distinct list of frames is kept
// once for the program, so a blink that comes back copies no names.
class Animate : public Interval {
public:
    const char* name() const override { return "animate"; }
    static Ptr<Animate> create(const std::vector<std::string>& frames, double delay) {
        return make<Animate>(frames, delay);
    }
    Animate(const std::vector<std::string>& frames, double delay);
    void start(Node* target) override;
    void update(double p) final;
    void seek(double t) final { update(progress(t)); }
    const std::vector<std::string>& frames() const { return *frames_; }

private:
    const std::vector<std::string>* frames_;
    double delay_;
    int shown_ = -1;
};

}  // namespace reef
