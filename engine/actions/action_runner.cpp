#include "engine/actions/action_runner.h"

#include <algorithm>

#include "engine/actions/action.h"
#include "engine/core/shortcuts.h"
#include "engine/scene/node.h"

namespace reef {

void ActionRunner::begin(Node* node, RunningAction& entry, double clock) {
    Action* action = entry.action.get();
    action->started_ = true;
    entry.lastClock = clock;
    // Started while actions are being stepped: its first step is next frame.
    entry.addedPass = inPass_ ? pass_ : 0;
    action->start(node);
    track(node);
}

void ActionRunner::track(Node* node) {
    int& idx = node->actionIndexInternal();
    if (idx >= 0) return;
    idx = int(nodes_.size());
    nodes_.push_back(node);
}

void ActionRunner::untrack(Node* node) {
    int& idx = node->actionIndexInternal();
    if (idx < 0) return;
    if (std::size_t(idx) < nodes_.size() && nodes_[std::size_t(idx)] == node) nodes_[std::size_t(idx)] = nullptr;
    idx = -1;
    holes_ = true;
}

std::size_t ActionRunner::trackedNodes() const {
    return std::size_t(std::count_if(nodes_.begin(), nodes_.end(), [](Node* n) { return n != nullptr; }));
}

namespace {
// Stepping many nodes walks memory the caches do not hold. Ahead of the
// node being stepped, ask for a later node, then (once it has arrived) for
// its list of actions, then level by level down its actions. Only what is
// already there is read, of nodes still tracked, so a step does the same.
// A few thousand nodes stay in the caches anyway: below that it would only
// cost time.
constexpr std::size_t kWarmFrom = 4096;
constexpr std::size_t kNodeAhead = 16, kListAhead = 14, kLevelsAhead = 12, kSpanAhead = 10;
constexpr int kLevels = 6;
// Actions made one after another lie side by side, inner ones first: the
// memory between the last top-level actions of two nodes tracked in a row
// then holds the later node's top-level actions and what lies between them
// (endless loops lie apart, side by side, as do sequences and spawns), read
// as one run of lines.
// Those lines are asked for as passing through, so that on many nodes they
// do not push the nodes themselves out of the shared cache.
constexpr std::ptrdiff_t kLargestSpan = 4096;
constexpr std::ptrdiff_t kLastLines = 256;  // an endless loop with its plan

// A node's first 128 bytes, on two lines or three.
void warmNode(const Node* n) {
    Action::warmBlock(n, 2);
    __builtin_prefetch(reinterpret_cast<const char*>(n) + 127);
}

const char* lastTop(const Node* n) {
    const auto& list = n->actionsInternal();
    return list.empty() ? nullptr : reinterpret_cast<const char*>(list.back().action.get());
}

// True when the span was asked for; otherwise the levels are walked.
bool warmSpan(const Node* before, const Node* node) {
    if (!before || !node) return false;
    const char* from = lastTop(before);
    const char* to = lastTop(node);
    if (!from || !to || to <= from || to - from > kLargestSpan) return false;
    for (const char* p = from + 64; p < to + kLastLines; p += 64) __builtin_prefetch(p, 0, 0);
    return true;
}
}  // namespace

void ActionRunner::warmAheadOf(std::size_t i) const {
    const std::size_t n = nodes_.size();
    if (i + kNodeAhead < n && nodes_[i + kNodeAhead]) warmNode(nodes_[i + kNodeAhead]);
    if (i + kListAhead < n && nodes_[i + kListAhead]) Action::warmBlock(nodes_[i + kListAhead]->actionsInternal().data(), 1);
    if (i + kSpanAhead < n && warmSpan(nodes_[i + kSpanAhead - 1], nodes_[i + kSpanAhead])) return;
    for (int level = 0; level < kLevels; ++level) {
        // Level 0 twelve nodes ahead, the deepest two ahead.
        const std::size_t ahead = kLevelsAhead - std::size_t(level) * 2;
        if (i + ahead >= n || !nodes_[i + ahead]) continue;
        for (const auto& r : nodes_[i + ahead]->actionsInternal()) r.action->warm(level);
    }
}

void ActionRunner::step(double clock) {
    ++pass_;
    inPass_ = true;
    const std::size_t n = nodes_.size();
    const bool warmAhead = n >= kWarmFrom && shortcutOn(Shortcut::Prefetch);
    for (std::size_t i = 0; i < n; ++i) {
        if (warmAhead) warmAheadOf(i);
        Node* node = nodes_[i];
        if (!node) continue;
        Ptr<Node> keep(node);
        auto& list = node->actionsInternal();
        bool finished = false;
        for (std::size_t j = 0; j < list.size(); ++j) {
            RunningAction& entry = list[j];
            Action* a = entry.action.get();
            if (a->done_ || a->cancelled_) { finished = true; continue; }
            if (!a->started_ || entry.addedPass == pass_) continue;
            if (a->frozen_) {
                entry.lastClock = clock;
                continue;
            }
            Ptr<Action> hold(a);
            const double dt = clock - entry.lastClock;
            entry.lastClock = clock;
            // The entry may move while the action runs (it may start others).
            entry.advance(dt);
            if (a->done_) {
                finished = true;
                if (!a->cancelled_) a->stop();
            }
        }
        if (finished) list.eraseIf([](const RunningAction& r) { return r.action->done_ || r.action->cancelled_; });
        if (list.empty()) untrack(node);
    }
    inPass_ = false;
    compact();
}

void ActionRunner::compact() {
    if (!holes_) return;
    std::size_t w = 0;
    for (std::size_t r = 0; r < nodes_.size(); ++r) {
        Node* node = nodes_[r];
        if (!node) continue;
        node->actionIndexInternal() = int(w);
        nodes_[w++] = node;
    }
    nodes_.resize(w);
    holes_ = false;
}

}  // namespace reef
