#pragma once
// One global dispatcher. Listeners hang on nodes and are served in the
// order the nodes are drawn, topmost first. One touch at a time.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/input/touch.h"

namespace reef {

class Node;
class Scene;

class EventListener : public RefCounted {
public:
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    Node* node() const { return node_; }
    bool isRegistered() const { return registered_; }

private:
    friend class EventDispatcher;
    Node* node_ = nullptr;
    bool enabled_ = true;
    bool registered_ = false;
};

class TouchListener : public EventListener {
public:
    static Ptr<TouchListener> create() { return make<TouchListener>(); }
    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;
    // A swallowing listener that claims a touch hides it from those below.
    void setSwallowTouches(bool on) { swallow_ = on; }
    bool isSwallowTouches() const { return swallow_; }

private:
    bool swallow_ = false;
};

class KeyListener : public EventListener {
public:
    static Ptr<KeyListener> create() { return make<KeyListener>(); }
    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class EventDispatcher {
public:
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);

    // The global switch: off drops every event (nothing is queued).
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }

    // Delivery entry points used by the view (design points, origin top left).
    void dispatchTouch(TouchPhase phase, int id, Vec2 viewPoint);
    void dispatchKey(KeyCode code, bool pressed);

    // Roots whose listeners may receive events (the running scene).
    void setRoots(std::vector<Scene*> roots);
    // Input stays off while the director fades between scenes.
    void setBlocked(bool on) { blocked_ = on; }

    std::size_t listenerCount() const { return touch_.size() + keys_.size(); }
    // Touch listeners, topmost first as of the last delivery (for dumps).
    const std::vector<Ptr<TouchListener>>& touchListeners() const { return touch_; }
    // True while a finger is down (further fingers are ignored).
    bool touchActive() const { return activeTouch_ >= 0; }

private:
    bool isLive(const EventListener* l) const;
    void sortIfNeeded();
    void prune();

    std::vector<Ptr<TouchListener>> touch_;
    std::vector<Ptr<KeyListener>> keys_;
    std::vector<Ptr<TouchListener>> claimed_;
    std::vector<Ptr<TouchListener>> scratch_;
    std::vector<Ptr<KeyListener>> keyScratch_;
    std::vector<Scene*> roots_;
    std::uint64_t sortedVersion_ = ~0ull;
    bool enabled_ = true;
    bool blocked_ = false;
    bool dirtyList_ = false;
    int activeTouch_ = -1;
    Touch touchObj_;
    Event event_;
    std::uint32_t dispatching_ = 0;
};

}  // namespace reef
