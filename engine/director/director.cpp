/*
 * Runs the program frame by frame and owns the scene on show. step takes posted work and input,
 * advances actions, updates and timers on a clock that stands still while paused, then changes
 * scenes at one fixed point and draws. Replacing a scene only notes the wish in pending_, so code
 * called earlier in the step does not lose its scene midway. During a fade transition_ holds both
 * scenes and running_ is null.
 */
#include "engine/director/director.h"

#include "engine/actions/action_runner.h"
#include "engine/director/fade_transition.h"
#include "engine/director/glview.h"
#include "engine/input/event_dispatcher.h"
#include "engine/platform/trace.h"
#include "engine/render/frame_overlay.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/visit.h"
#include "engine/time/scheduler.h"

namespace reef {

namespace {
Director* g_director = nullptr;
void deleteView(GLView* v) { delete v; }
}  // namespace

Director* Director::getInstance() {
    if (!g_director) g_director = new Director();
    return g_director;
}

Director* Director::peek() { return g_director; }

// g_director stays set while the scenes exit, so their onExit still finds this director; it is
// cleared before the delete, so peek gives null from then on.
void Director::reset() {
    Director* d = g_director;
    if (!d) return;
    auto drop = [](Ptr<Scene>& s) {
        if (!s) return;
        if (s->isRunning()) s->onExit();
        s->cleanup();
        s = nullptr;
    };
    if (d->transition_) {
        // Both scenes are held here before the fade is let go, so neither can be freed ahead of
        // its onExit and cleanup.
        Ptr<Scene> out = d->transition_->outScene();
        Ptr<Scene> in = d->transition_->inScene();
        d->transition_ = nullptr;
        drop(out);
        drop(in);
    }
    drop(d->running_);
    drop(d->pending_);
    g_director = nullptr;
    delete d;
}

Director::Director()
    : view_(nullptr, deleteView),
      scheduler_(std::make_unique<Scheduler>()),
      actions_(std::make_unique<ActionRunner>()),
      dispatcher_(std::make_unique<EventDispatcher>()) {}

// Defaulted here because the unique_ptr members need their types whole to delete them.
Director::~Director() = default;

void Director::setOpenGLView(GLView* view) {
    // Resetting to the pointer already held would delete the view and keep a dangling pointer.
    if (view_.get() == view) return;
    view_.reset(view);
}

Size Director::getWinSize() const {
    if (!view_) return {1024, 768};
    return view_->hasDesignResolution() ? view_->getDesignResolutionSize() : view_->getFrameSize();
}

// Flips the y axis: at height 768, y 100 becomes 668.
Vec2 Director::convertToGL(Vec2 p) const { return {p.x, getWinSize().height - p.y}; }

// Does not call onEnter or onExit; callers do. The dispatcher's roots change before
// onSceneChanged, so the callback meets the new state.
void Director::setRunning(Scene* s) {
    running_ = s;
    dispatcher_->setRoots(s ? std::vector<Scene*>{s} : std::vector<Scene*>{});
    trace::Event("scene").str("name", s ? s->getName() : std::string());
    if (onSceneChanged) onSceneChanged(s);
}

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (running_ || transition_) {
        replaceScene(scene);
        return;
    }
    // A fresh scene has a count of 0; this hold keeps a passing Ptr inside onEnter from deleting
    // it before running_ takes it.
    Ptr<Scene> keep(scene);
    scene->onEnter();
    setRunning(scene);
}

void Director::replaceScene(Scene* scene) { replaceSceneWithFade(scene, 0, Color3B::black()); }

void Director::replaceSceneWithFade(Scene* scene, float duration, Color3B colour) {
    if (!scene) return;
    pending_ = scene;
    // Zero, negative and NaN durations all become 0, a plain cut. A second call before the swap
    // point replaces the first.
    pendingFade_ = duration > 0 ? duration : 0;
    pendingColour_ = colour;
    hasPending_ = true;
}

Scene* Director::getRunningScene() const { return transition_ ? transition_.get() : running_.get(); }

Scene* Director::getActiveScene() const { return transition_ ? transition_->inScene() : running_.get(); }

bool Director::isInTransition() const { return static_cast<bool>(transition_); }

void Director::pause() {
    if (paused_) return;
    paused_ = true;
    trace::Event("director").str("state", "paused");
}

void Director::resume() {
    if (!paused_) return;
    paused_ = false;
    trace::Event("director").str("state", "resumed");
}

void Director::end() {
    endRequested_ = true;
    trace::Event("director").str("state", "end");
}

void Director::runOnMainThread(std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard<std::mutex> lock(postedMutex_);
    posted_.push_back(std::move(fn));
}

void Director::applyPendingScene() {
    auto finishTransition = [this] {
        // Holds the fade and its old scene past the clearing of transition_ and dropOut, until
        // exit and cleanup are done.
        Ptr<FadeTransition> t = transition_;
        transition_ = nullptr;
        Ptr<Scene> out = t->outScene();
        t->dropOut();
        if (out) {
            if (out->isRunning()) out->onExit();
            out->cleanup();
        }
        dispatcher_->setBlocked(false);
        setRunning(t->inScene());
    };
    if (transition_ && transition_->finished()) finishTransition();
    if (!hasPending_) return;
    if (transition_) finishTransition();  // a new change first ends the fade
    Ptr<Scene> next = pending_;
    // Cleared before onEnter, so a replacement asked for there is kept for the next step.
    pending_ = nullptr;
    hasPending_ = false;
    if (renderer_) renderer_->screenChanged();
    if (pendingFade_ > 0 && running_) {
        // The new scene enters now; the old one runs on under the colour.
        transition_ = make<FadeTransition>(running_.get(), next.get(), pendingFade_, pendingColour_);
        running_ = nullptr;
        next->onEnter();
        dispatcher_->setRoots({next.get()});
        dispatcher_->setBlocked(true);
        return;
    }
    // Keeps the old scene alive when setRunning lets go of it; it exits only after the new one has
    // entered.
    Ptr<Scene> old = running_;
    next->onEnter();
    setRunning(next.get());
    if (old) {
        if (old->isRunning()) old->onExit();
        old->cleanup();
    }
}

void Director::step(double dt) {
    // Written this way round so that NaN becomes 0 too.
    if (!(dt >= 0)) dt = 0;
    totalTime_ += dt;
    ++frames_;
    trace::setTime(totalTime_);

    // 1. what other threads posted, then the queued input
    {
        std::lock_guard<std::mutex> lock(postedMutex_);
        // Swapped under the lock but run outside it, so a posted function can post again without
        // deadlock; that one runs next step.
        postedSwap_.swap(posted_);
    }
    for (auto& fn : postedSwap_) fn();
    postedSwap_.clear();
    if (view_) view_->deliver(*dispatcher_);

    // 2. actions, then per-frame updates, then timers
    if (!paused_) {
        // Unlike totalTime_, clock_ stops in a pause, so actions and timers see no jump on resume.
        clock_ += dt;
        actions_->step(clock_);
        scheduler_->runUpdates(clock_, float(dt));
        scheduler_->runTimers(clock_, float(dt));
        if (transition_) transition_->advance(dt);
    }

    // 3. swap point
    applyPendingScene();

    // 4. draw
    if (renderer_) {
        renderer_->beginFrame();
        // A fade that ended at the swap point is already gone, so this frame draws running_.
        Scene* shown = transition_ ? transition_->shownScene() : running_.get();
        // Kept between frames so that its capacity is reused.
        thread_local std::vector<DrawItem> items;
        items.clear();
        if (shown) {
            buildDrawList(shown, Affine(), true, items);
            for (auto& it : items) it.node->draw(*renderer_, it.world);
        }
        if (transition_) {
            Color3B c = transition_->colour();
            renderer_->fillScreen({c.r, c.g, c.b, transition_->overlayOpacity()});
        }
        // Drawn after the fade's colour, so the fade does not cover it.
        if (overlay_) overlay_->drawOver(*renderer_, items);
        renderer_->endFrame();
    }
}

}  // namespace reef
