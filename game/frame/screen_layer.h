#pragma once
// What every screen shares: the two-phase factory, the scene factory, the
// touch and key listeners with their switches, and the touch point taken
// in the layer's own space.
#include <new>
#include <string>
#include <string_view>

#include "engine/automation/inspect.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "game/frame/screen_table.h"

class ScreenLayer : public reef::Layer, public reef::Inspectable {
public:
    // Touch listener on/off.
    void EnableTouch();
    void DisableTouch();
    // Key listener on/off (activities keep theirs off for good).
    virtual void EnabledKeyBack();
    void DisableKeyBack();

    // What is wrong with the screen's own counters, or empty (the monkey
    // asks after every frame).
    virtual std::string invariantProblem() const { return {}; }
    // The dump's view: the announced name, the key and touch switches, then
    // the screen's own state (reportScreenState).
    std::string_view inspectName() const override { return screenName_; }
    void reportState(reef::StateReport& r) const final;

    reef::TouchListener* touchListener() const { return touchListener_.get(); }
    reef::KeyListener* keyListener() const { return keyListener_.get(); }
    // The last touch point, in this layer's space.
    reef::Vec2 location;

protected:
    virtual bool onTouchBegan(reef::Touch*, reef::Event*) { return true; }
    virtual void onTouchMoved(reef::Touch*, reef::Event*) {}
    virtual void onTouchEnded(reef::Touch*, reef::Event*) {}
    virtual void onKeyReleased(reef::KeyCode, reef::Event*) {}

    // The opening of a screen's init: the layer, then its row of the screen
    // table (the squeeze on a tall screen, View_No). False when the layer fails.
    bool begin(ScreenId id);

    using Wiring = InputWiring;
    // The listener wiring of a build, in its fixed order; without an
    // argument, the wiring of this screen's row.
    void wireInput(const Wiring& w);
    void wireInput();
    // Converts a touch to this layer's space and stores it in `location`.
    reef::Vec2 touchPoint(reef::Touch* touch);
    // "name is v, outside lo..hi", or empty when it is inside.
    static std::string outOfRange(const char* name, int v, int lo, int hi);
    // Announces the built screen on the trace ("screen" event); without an
    // argument, under this screen's name.
    void announce(std::string_view className);
    void announce();
    // Stages, counters, held tools and gates, by their member names.
    virtual void reportScreenState(reef::StateReport&) const {}

    reef::Ptr<reef::TouchListener> touchListener_;
    reef::Ptr<reef::KeyListener> keyListener_;

private:
    const ScreenInfo* screen_ = nullptr;  // set by begin(); overlays have none
    std::string screenName_;
};

// Two-phase factory: allocate (null on failure), build, hand out or drop.
template <class T>
reef::Ptr<T> createScreen() {
    T* raw = new (std::nothrow) T();
    if (!raw) return nullptr;
    reef::Ptr<T> layer(raw);
    if (!layer->init()) return nullptr;
    return layer;
}

// A new scene holding a new screen layer as its only child; the scene is
// named after the screen so the trace can tell scenes apart.
template <class T>
reef::Ptr<reef::Scene> createScreenSceneOf(std::string_view name) {
    reef::Ptr<reef::Scene> scene = reef::Scene::create();
    scene->setName(name);
    reef::Ptr<T> layer = createScreen<T>();
    if (layer) scene->addChild(layer.get());
    return scene;
}

template <class T>
reef::Ptr<reef::Scene> createScreenSceneOf(ScreenId id) {
    return createScreenSceneOf<T>(screenIdName(id));
}
