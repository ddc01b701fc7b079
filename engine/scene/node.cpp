/*
 * Builds and maintains the tree of scene nodes, their cached transforms, and their ties to the
 * action runner, scheduler and event dispatcher. A child joins through insertChild and leaves
 * through detachChild, which keep the parent pointer, the children list and the global tree
 * version in step. Entering and leaving a running tree spreads downwards through onEnter and
 * onExit, and actions given to a node that is not running wait in its list until it enters. Order
 * changes merely mark the parent's list, which is sorted when next needed. Per-node matrices are
 * cached behind a dirty flag, while world matrices are composed afresh by walking up the parents.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "engine/actions/action.h"
#include "engine/actions/action_runner.h"
#include "engine/core/slab_pool.h"
#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/node_actions.h"
#include "engine/time/scheduler.h"

namespace reef {

namespace {
// Shared by all trees and not synchronised, so trees must be changed from one thread. Adding,
// detaching and changed z values bump it; the deferred sort does not.
std::uint64_t g_treeVersion = 1;
void bumpTree() { ++g_treeVersion; }
}  // namespace

std::uint64_t Node::treeVersion() { return g_treeVersion; }

Ptr<Node> Node::create() { return make<Node>(); }

void* Node::operator new(std::size_t bytes) { return slab::allocate(bytes, slab::Region::Nodes); }
// The pool reports failure by throwing, so the exception is turned into the null that a nothrow
// new must return.
void* Node::operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    try {
        return slab::allocate(bytes, slab::Region::Nodes);
    } catch (...) {
        return nullptr;
    }
}
// The destructor is virtual, so bytes is the size of the most derived object, the same size that
// was passed to operator new. The pool needs that match to find the right class of block.
void Node::operator delete(void* p, std::size_t bytes) noexcept { slab::release(p, bytes, slab::Region::Nodes); }
// Only reached when a constructor throws after a nothrow new; without the
// size the block cannot go back to its class, so it stays unused.
void Node::operator delete(void*, const std::nothrow_t&) noexcept {}

void* Node::Detail::operator new(std::size_t bytes) { return slab::allocate(bytes, slab::Region::NodeDetails); }
void Node::Detail::operator delete(void* p, std::size_t bytes) noexcept {
    slab::release(p, bytes, slab::Region::NodeDetails);
}

// The body holds nothing but a compile-time check. It sits in a member function because offsetof
// needs the complete class and access to a private field.
Node::Node() {
    // A frame's step reads the fields before the detail block: they must
    // stay within the node's first two cache lines.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(Node, actions_) + sizeof(ActionList) <= 128, "a node's per-frame fields pass byte 128");
#pragma GCC diagnostic pop
}

Node::~Node() {
    // A child that someone else still holds outlives this node, and its raw parent pointer would
    // otherwise dangle.
    for (auto& c : detail_->children) c->detail_->parent = nullptr;
    // peek() may return null, in which case there is nothing to unregister from. The runner is
    // told only if this node has an index there; -1 means it is not tracked.
    if (Director* d = Director::peek()) {
        if (detail_->actionIndex >= 0) d->actions().untrack(this);
        d->scheduler().unscheduleAll(this);
        d->dispatcher().removeEventListenersForTarget(this);
    }
}

// ---------------------------------------------------------------- tree

void Node::addChild(Node* child) { addChild(child, child ? child->detail_->localZ : 0); }

void Node::addChild(Node* child, int localZ) {
    // A child that already has a parent is ignored, not moved: remove it from the old parent
    // first.
    if (!child || child->detail_->parent || child == this) return;
    insertChild(child, localZ);
}

void Node::addChild(Node* child, int localZ, int tag) {
    if (!child || child->detail_->parent || child == this) return;
    // Set after the checks, so a refused child keeps its old tag, and before insertion, so the
    // child's onEnter already sees the new one.
    child->detail_->tag = tag;
    insertChild(child, localZ);
}

void Node::insertChild(Node* child, int z) {
    child->detail_->localZ = z;
    // The parent's counter never goes back, so among equal local z values a later child sorts
    // after an earlier one, even when others were removed in between.
    child->detail_->orderOfArrival = detail_->nextArrival++;
    child->detail_->parent = this;
    detail_->children.emplace_back(child);
    detail_->childrenDirty = true;
    bumpTree();
    // A node added to a running parent enters at once.
    if (running_) child->onEnter();
}

// The parent may hold the last reference, so the node can be destroyed by the time this returns.
// Callers should not touch it afterwards unless they hold a Ptr.
void Node::removeFromParent() {
    if (detail_->parent) detail_->parent->removeChild(this);
}

void Node::removeChild(Node* child) {
    if (!child || child->detail_->parent != this) return;
    detachChild(child, true);
}

// Taking the last child each time means erasing shifts no others, and testing for empty again also
// catches children added by an exit hook.
void Node::removeAllChildren() {
    while (!detail_->children.empty()) detachChild(detail_->children.back().get(), true);
}

void Node::detachChild(Node* child, bool cleanupChild) {
    // Keep it alive until we are done with it: it may be running a step.
    Ptr<Node> keep(child);
    // The exit hook and cleanup run while the child is still linked, so they can still reach its
    // parent.
    if (child->running_) child->onExit();
    if (cleanupChild) child->cleanup();
    // Searched for after the hooks, since those may have changed the list and moved or removed the
    // entry. Erasing keeps the order of the rest, so no new sort is needed.
    auto it = std::find_if(detail_->children.begin(), detail_->children.end(), [child](const Ptr<Node>& p) { return p.get() == child; });
    if (it != detail_->children.end()) detail_->children.erase(it);
    child->detail_->parent = nullptr;
    bumpTree();
}

void Node::cleanup() {
    stopAllActions();
    if (Director* d = Director::peek()) {
        d->scheduler().unscheduleAll(this);
        d->dispatcher().removeEventListenersForTarget(this);
    }
    for (auto& c : detail_->children) c->cleanup();
}

// Returns the live list, not a copy: adding or removing children while iterating over it
// invalidates the iteration.
const std::vector<Ptr<Node>>& Node::getChildren() {
    sortChildrenIfNeeded();
    return detail_->children;
}

void Node::sortChildrenIfNeeded() {
    if (!detail_->childrenDirty) return;
    // Adding A with z 1, B with z 0 and C with z 1 gives B, A, C. A child keeps its arrival number
    // when its z changes, so returning to an old z also returns it to its old place among equals.
    std::stable_sort(detail_->children.begin(), detail_->children.end(), [](const Ptr<Node>& a, const Ptr<Node>& b) {
        if (a->detail_->localZ != b->detail_->localZ) return a->detail_->localZ < b->detail_->localZ;
        return a->detail_->orderOfArrival < b->detail_->orderOfArrival;
    });
    detail_->childrenDirty = false;
}

// Looks at direct children only and returns the first match in the list's present order. Untagged
// nodes carry -1, so asking for -1 finds one of those.
Node* Node::getChildByTag(int tag) const {
    for (auto& c : detail_->children)
        if (c->detail_->tag == tag) return c.get();
    return nullptr;
}

void Node::reorderChild(Node* child, int localZ) {
    if (!child || child->detail_->parent != this) return;
    child->setLocalZOrder(localZ);
}

void Node::setLocalZOrder(int z) {
    if (z == detail_->localZ) return;
    detail_->localZ = z;
    // The order belongs to the parent's list, so the parent is marked. Several changes in a row
    // then cost a single sort.
    if (detail_->parent) detail_->parent->detail_->childrenDirty = true;
    bumpTree();
}

void Node::setGlobalZOrder(float z) {
    if (z == detail_->globalZ) return;
    detail_->globalZ = z;
    // The sibling order does not depend on the global z, so the parent's list stays clean and just
    // the version moves.
    bumpTree();
}

// ---------------------------------------------------------------- transform

void Node::setAnchorPoint(Vec2 a) {
    anchor_ = a;
    transformDirty_ = true;
}
void Node::setIgnoreAnchorForPosition(bool v) {
    ignoreAnchor_ = v;
    transformDirty_ = true;
}
void Node::setScale(float s) { setScale(s, s); }
void Node::setScaleX(float s) {
    scaleX_ = s;
    transformDirty_ = true;
}
void Node::setScaleY(float s) {
    scaleY_ = s;
    transformDirty_ = true;
}
void Node::setRotation(float r) {
    rotation_ = r;
    transformDirty_ = true;
}
void Node::setContentSize(Size s) {
    // The size matters to the matrix because the anchor is a fraction of it.
    contentSize_ = s;
    transformDirty_ = true;
}

// Fills a mutable cache from a const method, so every setter of a field read below must set
// transformDirty_. The matrix is relative to the parent, so moving a parent does not make its
// children's caches stale.
Affine Node::nodeToParentTransform() const {
    if (!transformDirty_) return localTransform_;
    // Upright nodes skip the trigonometry; the signs of zero stay what
    // cos and sin give, so the matrix is the same to the bit.
    float cs = 1, sn = std::signbit(rotation_) ? 0.0f : -0.0f;
    if (rotation_ != 0) {
        // Rotation is in degrees clockwise, hence the minus sign: 90 gives cs near 0 and sn -1,
        // turning the x axis to point down.
        const double phi = -double(rotation_) * std::numbers::pi / 180.0;
        cs = float(std::cos(phi));
        sn = float(std::sin(phi));
    }
    Affine m;
    m.a = cs * scaleX_;
    m.b = sn * scaleX_;
    m.c = -sn * scaleY_;
    m.d = cs * scaleY_;
    const Vec2 ap{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    // Sprites hang on their anchor; layers put their corner at the position
    // yet still turn and scale about the anchor.
    const Vec2 pivot = ignoreAnchor_ ? position_ + ap : position_;
    // Chosen so that the anchor point lands on the pivot. Size 100 by 50, anchor (0.5, 0.5), scale
    // 2 and position (200, 100) give ap (50, 25) and a translation of (100, 50); with the anchor
    // ignored the pivot is (250, 125) and the translation (150, 75).
    m.tx = pivot.x - (m.a * ap.x + m.c * ap.y);
    m.ty = pivot.y - (m.b * ap.x + m.d * ap.y);
    localTransform_ = m;
    transformDirty_ = false;
    return m;
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    // Each ancestor multiplies from the left, so the node's own transform applies first and the
    // root's last.
    for (const Node* p = detail_->parent; p; p = p->detail_->parent) t = p->nodeToParentTransform() * t;
    return t;
}

Affine Node::worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
Vec2 Node::convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }
Vec2 Node::convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }

Rect Node::getBoundingBox() const {
    return nodeToParentTransform().applyRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// ---------------------------------------------------------------- actions

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // Clears what an earlier run left behind, so a finished or stopped action can be run again.
    action->started_ = false;
    action->done_ = false;
    action->cancelled_ = false;
    action->frozen_ = false;
    actionsInternal().emplace_back(action);
    if (running_) {
        if (Director* d = Director::peek()) d->actions().begin(this, actionsInternal().back(), d->clock());
    }
    return action;
}

void Node::stopAllActions() {
    if (actionsInternal().empty()) return;
    // The list is moved out first, so an action started from within a stop() call lands in the
    // emptied list and survives this loop.
    ActionList old = std::move(actionsInternal());
    actionsInternal().clear();
    for (auto& r : old) {
        Action* a = r.action.get();
        // An action that never started, or is already done, is marked cancelled without a stop()
        // call.
        if (a->started_ && !a->done_ && !a->cancelled_) {
            a->cancelled_ = true;
            a->stop();
        }
        a->cancelled_ = true;
    }
}

void Node::stopAction(Action* action) {
    ActionList& list = actionsInternal();
    auto it = std::find_if(list.begin(), list.end(), [action](const RunningAction& r) { return r.action.get() == action; });
    if (it == list.end()) return;
    // Erasing drops the list's reference and invalidates the iterator, while the action is still
    // needed for stop().
    Ptr<Action> keep = it->action;
    list.erase(it);
    if (keep->started_ && !keep->done_ && !keep->cancelled_) keep->stop();
    keep->cancelled_ = true;
}

void Node::stopActionByTag(int tag) {
    for (auto& r : actionsInternal()) {
        Action* a = r.action.get();
        if (a->getTag() == tag && !a->cancelled_ && !a->done_) {
            stopAction(a);
            // Must leave at once: stopAction has erased from the list this loop walks. Further
            // actions with the same tag keep running.
            return;
        }
    }
}

int Node::getNumberOfRunningActions() const {
    int n = 0;
    for (auto& r : actionsInternal())
        if (!r.action->done_ && !r.action->cancelled_) ++n;
    return n;
}

// ---------------------------------------------------------------- timers

void Node::schedule(std::string_view key, TimerFn fn, float interval) {
    schedule(key, std::move(fn), interval, Scheduler::kForever, -1.0f);
}

void Node::schedule(std::string_view key, TimerFn fn, float interval, unsigned repeat, float delay) {
    Director* d = Director::getInstance();
    d->scheduler().schedule(this, key, std::move(fn), interval, repeat, delay, d->clock());
}

void Node::scheduleOnce(std::string_view key, TimerFn fn, float delay) {
    Director* d = Director::getInstance();
    d->scheduler().schedule(this, key, std::move(fn), 0.0, 0, delay, d->clock());
}

void Node::unschedule(std::string_view key) {
    if (Director* d = Director::peek()) d->scheduler().unschedule(this, key);
}

void Node::unscheduleAllTimers() {
    if (Director* d = Director::peek()) d->scheduler().unscheduleAll(this);
}

bool Node::isScheduled(std::string_view key) const {
    Director* d = Director::peek();
    return d && d->scheduler().isScheduled(this, key);
}

void Node::scheduleUpdate() {
    Director* d = Director::getInstance();
    d->scheduler().scheduleUpdate(this, d->clock());
}

void Node::unscheduleUpdate() {
    if (Director* d = Director::peek()) d->scheduler().unscheduleUpdate(this);
}

void Node::update(float) {}

// ---------------------------------------------------------------- life

void Node::pause() {
    paused_ = true;
    // Actions carry their own frozen flag, while timers are frozen through the scheduler, so both
    // have to be told.
    for (auto& r : actionsInternal()) r.action->frozen_ = true;
    if (Director* d = Director::peek()) d->scheduler().setFrozen(this, true);
}

void Node::resume() {
    paused_ = false;
    for (auto& r : actionsInternal()) r.action->frozen_ = false;
    if (Director* d = Director::peek()) d->scheduler().setFrozen(this, false);
}

void Node::onEnter() {
    // Set before anything else, so actions run and children added during entry start at once
    // instead of waiting.
    running_ = true;
    if (Director* d = Director::peek()) {
        for (std::size_t i = 0; i < actionsInternal().size(); ++i) {
            Action* a = actionsInternal()[i].action.get();
            // Skipping started actions keeps a node that leaves and enters again from beginning
            // them twice.
            if (!a->started_ && !a->cancelled_) d->actions().begin(this, actionsInternal()[i], d->clock());
        }
    }
    sortChildrenIfNeeded();
    // Index loop: an entering child may add siblings.
    for (std::size_t i = 0; i < detail_->children.size(); ++i) {
        Ptr<Node> c = detail_->children[i];
        // A sibling added during this loop has already entered through insertChild and must not
        // enter again.
        if (!c->running_) c->onEnter();
    }
}

void Node::onExit() {
    // Actions and timers are not ended here; detachChild does that through cleanup.
    running_ = false;
    for (std::size_t i = 0; i < detail_->children.size(); ++i) {
        Ptr<Node> c = detail_->children[i];
        if (c->running_) c->onExit();
    }
}

void Node::draw(Renderer&, const Affine&) {}

}  // namespace reef
