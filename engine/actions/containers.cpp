#include "engine/actions/containers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/shortcuts.h"
#include "engine/time/frame_time.h"

namespace reef {

namespace {
constexpr double kEpsilon = kClockSlack;
}

std::size_t countChildren(const ActionPtr* first, const ActionPtr* last) {
    std::size_t n = 0;
    for (; first != last; ++first) n += *first ? 1 : 0;
    return n;
}

// ---- sequence
Sequence::Sequence(const ActionPtr* first, const ActionPtr* last) : steps_(countChildren(first, last)) {
    double t = 0;
    std::size_t i = 0;
    for (; first != last; ++first) {
        if (!*first) continue;
        steps_[i].action = *first;
        steps_[i++].start = t;
        t += (*first)->duration();
    }
    total_ = t;
}

// The first child starts with the sequence, so it captures the values the
// node has when the sequence is run, not what older actions wrote since.
void Sequence::start(Node* target) {
    Action::start(target);
    cur_ = 0;
    curStarted_ = false;
    if (steps_.size() == 0) return;
    Action* first = steps_[0].action.get();
    first->adoptRoot(this);
    first->start(target);
    curStarted_ = true;
}

void Sequence::seek(double t) {
    const std::size_t n = steps_.size();
    // Most steps the running child goes on: the next one starts later, or
    // this last one is not at the end yet. planSteady's bound is this very
    // test (t + slack < next start, or for the last child t short of the
    // total by more than the slack): change one, change both.
    if (curStarted_ && cur_ < n) {
        const Step& step = steps_[cur_];
        const bool goesOn = cur_ + 1 < n ? t + kEpsilon < steps_[cur_ + 1].start : std::fabs(t - total_) > kEpsilon;
        if (goesOn) return step.action->seek(t - step.start);
    }
    seekOn(t);
}

void Sequence::seekOn(double t) {
    const std::size_t n = steps_.size();
    while (cur_ < n) {
        Action* child = steps_[cur_].action.get();
        const double s = steps_[cur_].start;
        const double d = child->duration();
        if (!curStarted_) {
            if (cur_ > 0 && t + kEpsilon < s) return;  // an ease swung back: wait
            child->adoptRoot(this);
            child->start(target_);
            curStarted_ = true;
        }
        const bool last = cur_ + 1 == n;
        if (!last && d != kForever && t + kEpsilon >= s + d) {
            child->seek(d);
            if (cancelled()) return;
            child->stop();
            ++cur_;
            curStarted_ = false;
            continue;
        }
        // Current child (the last one extrapolates when an ease overshoots).
        // At the sequence's end the last child gets exactly its length: the
        // sum of the earlier lengths may round a hair short of it.
        double local = t - s;
        if (last && d != kForever && std::fabs(t - total_) <= kEpsilon) local = d;
        child->seek(local);
        return;
    }
}

// Only one start time may be taken off on the way down: two in a row
// would round unlike the containers' own two subtractions.
namespace {
bool takeOff(double offset, double start, double& out) {
    if (start == 0) return (out = offset), true;
    if (offset != 0) return false;
    return (out = start), true;
}
}  // namespace

bool Sequence::planSteady(SteadyPlan& plan, double offset) {
    const std::size_t n = steps_.size();
    if (!curStarted_ || cur_ >= n) return false;
    const Step& step = steps_[cur_];
    // The bound is seek's goesOn test. The last child runs on while it is
    // off the end by more than the slack; short of the end by more is
    // stricter, and the same for any length well above the slack.
    if (cur_ + 1 == n && total_ < 1e-6) return false;
    const bool bounded = plan.addBound(offset, cur_ + 1 < n ? steps_[cur_ + 1].start : total_);
    double inner = 0;
    return bounded && takeOff(offset, step.start, inner) && step.action->planSteady(plan, inner);
}

void Sequence::stop() {
    if (cur_ < steps_.size() && curStarted_) steps_[cur_].action->stop();
}

// ---- spawn
Spawn::Spawn(const ActionPtr* first, const ActionPtr* last) : parts_(countChildren(first, last)) {
    std::size_t i = 0;
    for (; first != last; ++first) {
        if (!*first) continue;
        parts_[i++].action = *first;
        total_ = std::max(total_, (*first)->duration());
    }
    for (Part& p : parts_) {
        const double d = p.action->duration();
        p.end = d != kForever && d < total_ ? d : std::numeric_limits<double>::quiet_NaN();
    }
}

void Spawn::start(Node* target) {
    Action::start(target);
    for (Part& p : parts_) p.finished = false;
    for (Part& p : parts_) {
        p.action->adoptRoot(this);
        p.action->start(target);
    }
}

void Spawn::seek(double t) {
    for (Part& p : parts_) {
        if (p.finished) continue;
        Action* c = p.action.get();
        if (t + kEpsilon >= p.end) {
            c->seek(p.end);
            p.finished = true;
            c->stop();
        } else {
            c->seek(t);
        }
        if (cancelled()) return;
    }
}

bool Spawn::planSteady(SteadyPlan& plan, double offset) {
    for (Part& p : parts_) {
        if (p.finished) continue;
        // A NaN end is never reached.
        if (!std::isnan(p.end) && !plan.addBound(offset, p.end)) return false;
        if (!p.action->planSteady(plan, offset)) return false;
    }
    return true;
}

void Spawn::stop() {
    for (Part& p : parts_)
        if (!p.finished) p.action->stop();
}

// ---- repeat
Repeat::Repeat(ActionPtr inner, unsigned times)
    : times_(times), inner_(std::move(inner)), innerLength_(inner_ ? inner_->duration() : 0) {}

double Repeat::duration() const {
    if (!inner_ || times_ == 0) return 0;
    double d = innerLength_;
    return d == kForever ? kForever : d * times_;
}

void Repeat::start(Node* target) {
    Action::start(target);
    cycle_ = 0;
    finished_ = false;
    if (inner_ && times_ > 0) {
        inner_->adoptRoot(this);
        inner_->start(target);
    }
}

void Repeat::seek(double t) {
    if (!inner_ || times_ == 0 || finished_) return;
    const double d = innerLength_;
    if (d <= 0) {
        // Zero-length body: every run happens at once.
        while (cycle_ < times_) {
            inner_->seek(0);
            if (cancelled()) return;
            inner_->stop();
            if (++cycle_ < times_) inner_->start(target_);
        }
        finished_ = true;
        return;
    }
    while (cycle_ + 1 < times_ && t + kEpsilon >= (cycle_ + 1) * d) {
        inner_->seek(d);
        if (cancelled()) return;
        inner_->stop();
        ++cycle_;
        inner_->start(target_);
    }
    double local = t - cycle_ * d;
    if (cycle_ + 1 == times_ && std::fabs(t - d * times_) <= kEpsilon) local = d;  // the last run ends exactly
    inner_->seek(local);
}

void Repeat::stop() {
    if (inner_ && !finished_) inner_->stop();
}

// ---- repeat forever
void RepeatForever::unplan() {
    if (planned_) plan_.giveBack();
    planned_ = false;
}

void RepeatForever::start(Node* target) {
    unplan();
    Action::start(target);
    last_ = 0;
    innerT_ = 0;
    if (inner_) {
        inner_->adoptRoot(this);
        inner_->start(target);
    }
}

void RepeatForever::seek(double t) {
    if (!inner_) return;
    double dt = t - last_;
    last_ = t;
    if (dt < 0) dt = 0;
    // Most steps stay inside the cycle, and most of those inside the
    // leaves the last step ran: the plan's bounds include the cycle's end.
    if (planned_) {
        const double u = innerT_ + dt;
        if (plan_.holds(u)) {
            innerT_ = u;
            for (int i = 0, n = plan_.leaves(); i < n; ++i) {
                plan_.seek(i, target_, u);
                if (cancelled()) return;
            }
            return;
        }
    }
    unplan();
    const double d = innerLength_;
    if (d > 0 && d != kForever && innerT_ + dt + kEpsilon < d) {
        innerT_ += dt;
        return seekInner(innerT_);
    }
    seekOn(t, dt);
}

void RepeatForever::seekInner(double t) {
    unplan();
    inner_->seek(t);
    if (cancelled()) return;
    plan_.clear();
    plan_.addBound(0, innerLength_);  // the cycle's end
    planned_ = steadyPlans_ && shortcutOn(Shortcut::SteadyPlans) && inner_->planSteady(plan_, 0) && plan_.complete();
}

void RepeatForever::seekOn(double t, double dt) {
    const double d = innerLength_;
    if (d <= 0 || d == kForever) {
        inner_->seek(d == kForever ? t : 0);
        if (d <= 0 && !cancelled()) {
            inner_->stop();
            inner_->start(target_);
        }
        return;
    }
    innerT_ += dt;
    while (innerT_ + kEpsilon >= d) {
        inner_->seek(d);
        if (cancelled()) return;
        inner_->stop();
        innerT_ -= d;
        if (innerT_ < 0) innerT_ = 0;
        inner_->start(target_);
    }
    inner_->seek(innerT_);
}

void RepeatForever::stop() {
    unplan();
    if (inner_) inner_->stop();
}

}  // namespace reef
