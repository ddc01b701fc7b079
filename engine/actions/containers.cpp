#include "engine/actions/containers.h"

#include <cmath>

namespace reef {

namespace {
constexpr double kEpsilon = 1e-9;
}

// ---- sequence
Sequence::Sequence(ActionChildren children) : children_(std::move(children)) {
    std::erase_if(children_, [](const ActionPtr& a) { return !a; });
    double t = 0;
    starts_.reserve(children_.size());
    for (auto& c : children_) {
        starts_.push_back(t);
        t += c->duration();
    }
    total_ = t;
}

// The first child starts with the sequence, so it captures the values the
// node has when the sequence is run, not what older actions wrote since.
void Sequence::start(Node* target) {
    Action::start(target);
    cur_ = 0;
    curStarted_ = false;
    if (children_.empty()) return;
    children_[0]->adoptRoot(this);
    children_[0]->start(target);
    curStarted_ = true;
}

void Sequence::seek(double t) {
    const std::size_t n = children_.size();
    while (cur_ < n) {
        Action* child = children_[cur_].get();
        const double s = starts_[cur_];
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

void Sequence::stop() {
    if (cur_ < children_.size() && curStarted_) children_[cur_]->stop();
}

void Sequence::warm(int level) const {
    if (level == 0) return warmBlock(this, 3);
    if (level == 1) {
        warmBlock(children_.data() + cur_, 1);
        return warmBlock(starts_.data() + cur_, 1);
    }
    if (cur_ < children_.size()) children_[cur_]->warm(level - 2);
}

// ---- spawn
Spawn::Spawn(ActionChildren children) : children_(std::move(children)) {
    std::erase_if(children_, [](const ActionPtr& a) { return !a; });
    for (auto& c : children_) total_ = std::max(total_, c->duration());
    finished_.assign(children_.size(), false);
}

void Spawn::start(Node* target) {
    Action::start(target);
    finished_.assign(children_.size(), false);
    for (auto& c : children_) {
        c->adoptRoot(this);
        c->start(target);
    }
}

void Spawn::seek(double t) {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (finished_[i]) continue;
        Action* c = children_[i].get();
        const double d = c->duration();
        if (d != kForever && d < total_ && t + kEpsilon >= d) {
            c->seek(d);
            finished_[i] = true;
            c->stop();
        } else {
            c->seek(t);
        }
        if (cancelled()) return;
    }
}

void Spawn::stop() {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (!finished_[i]) children_[i]->stop();
}

void Spawn::warm(int level) const {
    if (level == 0) return warmBlock(this, 3);
    if (level == 1) return warmBlock(children_.data(), 1);
    for (const auto& c : children_) c->warm(level - 2);
}

// ---- repeat
Repeat::Repeat(ActionPtr inner, unsigned times) : inner_(std::move(inner)), times_(times) {}

double Repeat::duration() const {
    if (!inner_ || times_ == 0) return 0;
    double d = inner_->duration();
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
    const double d = inner_->duration();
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

void Repeat::warm(int level) const {
    if (level == 0) return warmBlock(this, 2);
    if (inner_) inner_->warm(level - 1);
}

// ---- repeat forever
void RepeatForever::warm(int level) const {
    if (level == 0) return warmBlock(this, 2);
    if (inner_) inner_->warm(level - 1);
}

void RepeatForever::start(Node* target) {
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
    const double d = inner_->duration();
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
    if (inner_) inner_->stop();
}

}  // namespace reef
