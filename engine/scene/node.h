#pragma once
// The scene-graph node: transform, tree, z-orders, visibility, opacity,
// actions, timers and pause. Children are owned by their parent.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/inline_box.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace reef {

class Action;
class ActionList;
class Renderer;
class Scheduler;
class ActionRunner;
class EventDispatcher;

enum class NodeKind : std::uint8_t { Node, Layer, Scene, Sprite, Label, Particles, Progress };

class Node : public RefCounted {
public:
    static Ptr<Node> create();
    Node();
    ~Node() override;
    // Nodes come from the nodes' pool (engine/core/slab_pool.h).
    static void* operator new(std::size_t bytes);
    static void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept;
    static void operator delete(void* p, std::size_t bytes) noexcept;
    static void operator delete(void* p, const std::nothrow_t&) noexcept;

    virtual NodeKind kind() const { return NodeKind::Node; }
    bool isLayer() const { return kind() == NodeKind::Layer; }

    // ---- tree
    void addChild(Node* child);
    void addChild(Node* child, int localZ);
    void addChild(Node* child, int localZ, int tag);
    void removeFromParent();
    void removeChild(Node* child);
    void removeAllChildren();
    Node* getParent() const { return detail_->parent; }
    // Children in draw order (sorted by local z, ties in order of adding).
    const std::vector<Ptr<Node>>& getChildren();
    std::size_t getChildrenCount() const { return detail_->children.size(); }
    Node* getChildByTag(int tag) const;
    void reorderChild(Node* child, int localZ);

    // ---- z orders
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return detail_->localZ; }
    void setGlobalZOrder(float z);
    float getGlobalZOrder() const { return detail_->globalZ; }

    // ---- transform
    void setPosition(Vec2 p) {
        position_ = p;
        transformDirty_ = true;
    }
    void setPosition(float x, float y) { setPosition({x, y}); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }
    void setAnchorPoint(Vec2 a);
    Vec2 getAnchorPoint() const { return anchor_; }
    // Layers and scenes place their lower-left corner at the position but
    // still scale and rotate about the anchor.
    void setIgnoreAnchorForPosition(bool v);
    bool isIgnoreAnchorForPosition() const { return ignoreAnchor_; }
    void setScale(float s);
    void setScale(float sx, float sy) {
        scaleX_ = sx;
        scaleY_ = sy;
        transformDirty_ = true;
    }
    void setScaleX(float s);
    void setScaleY(float s);
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    float getScale() const { return scaleX_; }
    void setRotation(float degreesClockwise);
    float getRotation() const { return rotation_; }
    virtual void setContentSize(Size s);
    Size getContentSize() const { return contentSize_; }

    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Affine worldToNodeTransform() const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    // Content rectangle in the parent's space, axis aligned.
    Rect getBoundingBox() const;

    // ---- look
    void setTag(int t) { detail_->tag = t; }
    int getTag() const { return detail_->tag; }
    void setName(std::string_view n) { detail_->name = n; }
    const std::string& getName() const { return detail_->name; }
    void setVisible(bool v) { detail_->visible = v; }
    bool isVisible() const { return detail_->visible; }
    // Applies to this node only; children keep their own.
    virtual void setOpacity(std::uint8_t o) { detail_->opacity = o; }
    std::uint8_t getOpacity() const { return detail_->opacity; }
    virtual void setColor(Color3B c) { detail_->color = c; }
    Color3B getColor() const { return detail_->color; }

    // ---- actions
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    // Unfinished actions, those held until the node enters included.
    int getNumberOfRunningActions() const;

    // ---- timers (keyed by name; scheduling a pending key re-times it)
    using TimerFn = std::function<void(float dt)>;
    void schedule(std::string_view key, TimerFn fn, float interval);
    void schedule(std::string_view key, TimerFn fn, float interval, unsigned repeat, float delay);
    void scheduleOnce(std::string_view key, TimerFn fn, float delay);
    void unschedule(std::string_view key);
    void unscheduleAllTimers();
    bool isScheduled(std::string_view key) const;
    // Per-frame update: calls update(dt) every frame while running.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);

    // ---- life
    bool isRunning() const { return running_; }
    // Freezes this node's actions, timers and listeners (a flag, not a
    // counter, not recursive).
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    virtual void onEnter();
    virtual void onExit();
    // Ends this subtree's actions, timers and listeners.
    void cleanup();

    // ---- drawing (called by the renderer's visit)
    virtual void draw(Renderer& r, const Affine& world);

    // engine internals (defined in engine/scene/node_actions.h)
    inline ActionList& actionsInternal();
    inline const ActionList& actionsInternal() const;
    int& actionIndexInternal() { return detail_->actionIndex; }
    std::uint32_t hitOrder = 0;  // set by the dispatcher's priority walk
    void sortChildrenIfNeeded();
    // Bumps whenever any tree order changes (listeners re-sort on it).
    static std::uint64_t treeVersion();

protected:
    void markTransformDirty() { transformDirty_ = true; }

private:
    void insertChild(Node* child, int z);
    void detachChild(Node* child, bool cleanup);


    // What a frame of actions and the transform read comes first, so a
    // step touches the node's first two cache lines and no others.
    mutable bool transformDirty_ = true;
    bool ignoreAnchor_ = false;
    bool running_ = false;
    bool paused_ = false;
    Vec2 position_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    Vec2 anchor_;
    Size contentSize_;
    mutable Affine localTransform_;
    // The running actions' list, held here whole: most nodes run one
    // action, and a step then reads no block beside the node.
    InlineBox<ActionList, 48, 8> actions_;

    // The rest, read when the tree changes or is drawn: a block of its own,
    // so that the per-frame fields of many nodes lie close together.
    struct Detail {
        // From a pool of their own, apart from the nodes.
        static void* operator new(std::size_t bytes);
        static void operator delete(void* p, std::size_t bytes) noexcept;
        int actionIndex = -1;
        Node* parent = nullptr;
        std::vector<Ptr<Node>> children;
        bool childrenDirty = false;
        std::uint32_t orderOfArrival = 0;
        std::uint32_t nextArrival = 0;
        int localZ = 0;
        float globalZ = 0;
        int tag = -1;
        std::string name;
        bool visible = true;
        std::uint8_t opacity = 255;
        Color3B color;
    };
    std::unique_ptr<Detail> detail_ = std::make_unique<Detail>();
};

}  // namespace reef
