/*
 * Keeps the listeners, sorts them by the draw order of their nodes and passes each event down from
 * the topmost. A touch is offered to the listeners when it begins, and its later moves and end go
 * only to those that claimed it. Handlers may add or remove listeners while an event is on its
 * way: loops run over copies, removal only marks the entry, and liveness is checked again just
 * before each call. The sort is cached against the scene tree's version and redone when that
 * changes.
 */
#include "engine/input/event_dispatcher.h"

#include <algorithm>

#include "engine/platform/trace.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/visit.h"

namespace reef {

namespace {
const char* phaseName(TouchPhase p) {
    switch (p) {
        case TouchPhase::Began: return "began";
        case TouchPhase::Moved: return "moved";
        case TouchPhase::Ended: return "ended";
        case TouchPhase::Cancelled: return "cancelled";
    }
    return "began";
}
}  // namespace

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* l, Node* node) {
    // A listener can hang on one node at a time; adding it again before removal does nothing.
    if (!l || !node || l->registered_) return;
    l->node_ = node;
    l->registered_ = true;
    if (auto* t = dynamic_cast<TouchListener*>(l)) touch_.emplace_back(t);
    else if (auto* k = dynamic_cast<KeyListener*>(l)) keys_.emplace_back(k);
    // Drops the cached order, so the next event numbers and sorts afresh even if the tree has not
    // changed.
    sortedVersion_ = ~0ull;
}

void EventDispatcher::removeEventListener(EventListener* l) {
    if (!l || !l->registered_) return;
    // Clearing the flag is enough to stop delivery at once, because isLive tests it first. The
    // list entry itself may stay until the dispatch under way has finished.
    l->registered_ = false;
    l->node_ = nullptr;
    dirtyList_ = true;
    if (!dispatching_) prune();
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    bool any = false;
    for (auto& l : touch_)
        if (l->node_ == node && l->registered_) { l->registered_ = false; l->node_ = nullptr; any = true; }
    for (auto& l : keys_)
        if (l->node_ == node && l->registered_) { l->registered_ = false; l->node_ = nullptr; any = true; }
    if (any) {
        dirtyList_ = true;
        if (!dispatching_) prune();
    }
}

void EventDispatcher::prune() {
    if (!dirtyList_) return;
    std::erase_if(touch_, [](const Ptr<TouchListener>& l) { return !l->registered_; });
    std::erase_if(keys_, [](const Ptr<KeyListener>& l) { return !l->registered_; });
    // A removed listener must lose its claim too, or the claim would keep it alive until the touch
    // ends.
    std::erase_if(claimed_, [](const Ptr<TouchListener>& l) { return !l->registered_; });
    dirtyList_ = false;
}

void EventDispatcher::setRoots(std::vector<Scene*> roots) {
    roots_ = std::move(roots);
    sortedVersion_ = ~0ull;
}

bool EventDispatcher::isLive(const EventListener* l) const {
    if (!l->registered_ || !l->enabled_) return false;
    const Node* n = l->node_;
    if (!n || !n->isRunning() || n->isPaused()) return false;
    // The priority walk numbers every node under the roots (from 1).
    return n->hitOrder != 0;
}

// Numbers the nodes in draw order and sorts the listeners by falling number: with nodes 1, 2 and
// 3, the listener on 3 is served first. Hidden nodes are numbered as well, so hiding a node does
// not by itself silence its listeners here.
void EventDispatcher::sortIfNeeded() {
    const std::uint64_t v = Node::treeVersion();
    if (v == sortedVersion_) return;
    sortedVersion_ = v;
    // Old numbers are wiped first, so a node that is no longer under a root stays at 0 and isLive
    // turns it down.
    for (auto& l : touch_)
        if (l->node_) l->node_->hitOrder = 0;
    for (auto& l : keys_)
        if (l->node_) l->node_->hitOrder = 0;
    std::uint32_t order = 1;
    for (Scene* root : roots_)
        forEachInDrawOrder(root, /*skipHidden=*/false, [&order](Node* n, const Affine&) { n->hitOrder = order++; });
    auto byTop = [](const auto& a, const auto& b) { return a->node()->hitOrder > b->node()->hitOrder; };
    // Must come before the sorts: a removed listener has a null node, which byTop would
    // dereference.
    prune();
    // The stable sort keeps listeners on the same node in the order they were added.
    std::stable_sort(touch_.begin(), touch_.end(), byTop);
    std::stable_sort(keys_.begin(), keys_.end(), byTop);
}

void EventDispatcher::dispatchTouch(TouchPhase phase, int id, Vec2 viewPoint) {
    if (!enabled_ || blocked_) {
        // Dropped for good; a finger that goes up while input is off is forgotten.
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
            if (id == activeTouch_) { activeTouch_ = -1; claimed_.clear(); }
        }
        return;
    }
    if (phase == TouchPhase::Began) {
        if (activeTouch_ >= 0) return;  // one finger at a time
        activeTouch_ = id;
        claimed_.clear();
    } else if (id != activeTouch_) {
        return;
    }
    // The one touch object is reused for the whole touch, so its previous location is the point of
    // the last event that got this far.
    touchObj_.setTouchInfo(id, viewPoint, phase == TouchPhase::Began);
    if (trace::enabled()) {
        const Vec2 at = touchObj_.getLocation();
        trace::Event("touch").str("phase", phaseName(phase)).integer("id", id).num("x", at.x).num("y", at.y);
    }
    ++dispatching_;
    if (phase == TouchPhase::Began) {
        sortIfNeeded();
        // The copy holds references, so a listener removed by a handler is not destroyed while the
        // loop still uses it.
        scratch_.assign(touch_.begin(), touch_.end());
        for (auto& l : scratch_) {
            if (!isLive(l.get()) || !l->onTouchBegan) continue;
            event_.reset();
            if (l->onTouchBegan(&touchObj_, &event_)) {
                // Claiming and swallowing are separate. If the top listener returns false, the
                // second claims and swallows and a third lies below, only the second is kept and
                // the third is never asked.
                claimed_.push_back(l);
                if (l->isSwallowTouches()) break;
            }
            if (!enabled_) break;
        }
    } else {
        sortIfNeeded();
        // The claims keep the order in which they were made when the touch began, even if the tree
        // has been sorted anew since.
        scratch_.assign(claimed_.begin(), claimed_.end());
        for (auto& l : scratch_) {
            if (!isLive(l.get())) continue;
            event_.reset();
            if (phase == TouchPhase::Moved) {
                if (l->onTouchMoved) l->onTouchMoved(&touchObj_, &event_);
            } else if (phase == TouchPhase::Ended) {
                if (l->onTouchEnded) l->onTouchEnded(&touchObj_, &event_);
            }
            // A cancelled touch is not delivered.
            if (!enabled_) break;
        }
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
            claimed_.clear();
            activeTouch_ = -1;
        }
    }
    scratch_.clear();
    --dispatching_;
    if (!dispatching_) prune();
}

void EventDispatcher::dispatchKey(KeyCode code, bool pressed) {
    if (!enabled_ || blocked_) return;
    ++dispatching_;
    sortIfNeeded();
    keyScratch_.assign(keys_.begin(), keys_.end());
    // Keys have no claiming: a listener that handles a key does not hide it from those below, and
    // the loop stops early only when a handler switches input off.
    for (auto& l : keyScratch_) {
        if (!isLive(l.get())) continue;
        event_.reset();
        auto& fn = pressed ? l->onKeyPressed : l->onKeyReleased;
        if (fn) fn(code, &event_);
        if (!enabled_) break;
    }
    keyScratch_.clear();
    --dispatching_;
    if (!dispatching_) prune();
}

}  // namespace reef
