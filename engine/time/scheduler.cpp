/*
 * Drives per-frame node updates and keyed timers, each list walked by its own run method.
 * Cancelling only marks an entry dead, and the run erases dead entries after its loop, so
 * callbacks can schedule and cancel without shifting the indexes in use. An entry added during a
 * run of its own list waits for the next run. Nodes are held as raw pointers, so a node must be
 * unscheduled before it is destroyed.
 */
#include "engine/time/scheduler.h"

#include <algorithm>

#include "engine/platform/trace.h"
#include "engine/time/frame_time.h"
#include "engine/scene/node.h"

namespace reef {

namespace {
constexpr double kEpsilon = kClockSlack;

// "timer" events: what happened to a named timer, and the seconds until it
// is due next (null once it will not fire again).
void report(std::string_view key, const char* what, double delay) {
    if (!trace::enabled()) return;
    trace::Event e("timer");
    e.str("name", key).str("what", what);
    if (delay >= 0) e.num("delay", delay);
    else e.null("delay");
}
}  // namespace

Scheduler::Timer* Scheduler::find(const Node* node, std::string_view key) {
    for (auto& t : timers_)
        if (!t->dead && t->node == node && t->key == key) return t.get();
    return nullptr;
}

const Scheduler::Timer* Scheduler::find(const Node* node, std::string_view key) const {
    for (auto& t : timers_)
        if (!t->dead && t->node == node && t->key == key) return t.get();
    return nullptr;
}

void Scheduler::schedule(Node* node, std::string_view key, Fn fn, double interval, unsigned repeat, double delay,
                         double clock) {
    if (!node || !fn) return;
    Timer* t = find(node, key);
    const bool pending = t != nullptr;
    if (!t) {
        timers_.push_back(std::make_unique<Timer>());
        t = timers_.back().get();
        t->node = node;
        t->key = std::string(key);
    }
    // A pending timer is re-timed from now; the old closure stays alive in
    // any call that is running it.
    t->fn = std::make_shared<Fn>(std::move(fn));
    t->interval = interval < 0 ? 0 : interval;
    t->repeat = repeat;
    t->fired = 0;
    t->elapsed = 0;
    t->lastClock = clock;
    t->nextDue = delay >= 0 ? delay : t->interval;
    // A new number tells runTimers, after a callback returns, that the callback re-timed its own
    // timer.
    t->generation = ++generation_;
    // runTimers skips a timer stamped with its current pass. A pending timer re-timed by another's
    // callback keeps its old slot, so its index alone would not make it wait. 0 matches no pass,
    // as pass_ starts at 1 and only grows.
    t->addedPass = inTimers_ ? pass_ : 0;
    t->frozen = false;
    report(key, pending ? "retime" : "schedule", t->nextDue);
}

void Scheduler::unschedule(Node* node, std::string_view key) {
    if (Timer* t = find(node, key)) {
        report(key, "cancel", std::max(0.0, t->nextDue - t->elapsed));
        t->dead = true;
        timerHoles_ = true;
    }
}

void Scheduler::unscheduleAll(Node* node) {
    for (auto& t : timers_)
        if (t->node == node && !t->dead) {
            report(t->key, "cancel", std::max(0.0, t->nextDue - t->elapsed));
            t->dead = true;
            timerHoles_ = true;
        }
    unscheduleUpdate(node);
}

bool Scheduler::isScheduled(const Node* node, std::string_view key) const { return find(node, key) != nullptr; }

void Scheduler::scheduleUpdate(Node* node, double clock) {
    for (auto& u : updates_)
        if (u.node == node && !u.dead) return;
    updates_.push_back({node, clock, inUpdates_ ? pass_ : 0, false, false});
}

void Scheduler::unscheduleUpdate(Node* node) {
    for (auto& u : updates_)
        if (u.node == node && !u.dead) {
            u.dead = true;
            updateHoles_ = true;
        }
}

// Marks only the entries that exist now; later ones start unfrozen, and re-timing a timer also
// clears its flag.
void Scheduler::setFrozen(Node* node, bool frozen) {
    for (auto& t : timers_)
        if (t->node == node && !t->dead) t->frozen = frozen;
    for (auto& u : updates_)
        if (u.node == node && !u.dead) u.frozen = frozen;
}

void Scheduler::runUpdates(double clock, float dt) {
    ++pass_;
    inUpdates_ = true;
    const std::size_t n = updates_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Update& u = updates_[i];
        if (u.dead || u.addedPass == pass_) continue;
        if (u.frozen || !u.node->isRunning()) {
            u.lastClock = clock;
            continue;
        }
        // Written before the call, because update may add an entry, grow updates_ and leave u
        // dangling.
        u.lastClock = clock;
        Ptr<Node> keep(u.node);
        keep->update(dt);
    }
    inUpdates_ = false;
    if (updateHoles_) {
        std::erase_if(updates_, [](const Update& u) { return u.dead; });
        updateHoles_ = false;
    }
}

void Scheduler::runTimers(double clock, float dt) {
    ++pass_;
    inTimers_ = true;
    const std::size_t n = timers_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // This pointer survives growth of timers_ during a callback, since the vector holds
        // unique_ptrs.
        Timer* t = timers_[i].get();
        if (t->dead || t->addedPass == pass_) continue;
        if (t->frozen || !t->node->isRunning()) {
            // The clock moves on without adding to elapsed, so time spent frozen or not running is
            // not caught up later.
            t->lastClock = clock;
            continue;
        }
        t->elapsed += clock - t->lastClock;
        t->lastClock = clock;
        Ptr<Node> keep(t->node);
        // Catches up on missed calls: with interval and nextDue 0.5 and elapsed 1.2, it fires for
        // 0.5 and 1.0, then stops with nextDue 1.5. Lateness does not build up, as elapsed is not
        // reset.
        while (!t->dead && t->elapsed + kEpsilon >= t->nextDue) {
            const std::uint64_t gen = t->generation;
            // With repeat 2, fired is 0, 1, then 2 on the last call: three calls in all.
            const bool last = t->repeat != kForever && t->fired >= t->repeat;
            ++t->fired;
            if (last) {
                // Marked before the call, so a callback that schedules the same key gets a new
                // timer instead of reviving this one.
                t->dead = true;
                timerHoles_ = true;
            }
            report(t->key, "fire", last ? -1.0 : t->interval);
            std::shared_ptr<Fn> fn = t->fn;
            (*fn)(dt);
            // After a re-time or cancel, the lines below would overwrite the new due time or go on
            // with a dead timer.
            if (t->generation != gen || t->dead) break;
            if (t->interval <= 0) {
                // A zero interval runs once a frame.
                t->nextDue = t->elapsed + kEpsilon;
                // Without this break an endless timer would loop forever, as the new nextDue
                // already passes the loop test.
                break;
            }
            t->nextDue += t->interval;
        }
    }
    inTimers_ = false;
    if (timerHoles_) {
        std::erase_if(timers_, [](const std::unique_ptr<Timer>& t) { return t->dead; });
        timerHoles_ = false;
    }
}

std::size_t Scheduler::timerCount() const {
    // Dead timers can linger until the next run, so the vector's size would count too many.
    return std::size_t(std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return !t->dead; }));
}

}  // namespace reef
