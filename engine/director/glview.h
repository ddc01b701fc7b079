#pragma once
// The drawing surface: frame size in pixels, the design resolution with
// its fit, and the input queue (touches and keys arrive here and are
// delivered at the start of the next frame).
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/event_dispatcher.h"

namespace reef {

enum class ResolutionPolicy { ExactFit };

struct GLContextAttrs {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8, multisamples = 0;
};

class GLView {
public:
    static GLView* create(std::string name);
    explicit GLView(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    void setFrameSize(float w, float h);
    Size getFrameSize() const { return frame_; }
    void setDesignResolutionSize(float w, float h, ResolutionPolicy policy);
    bool hasDesignResolution() const { return design_.width > 0; }
    Size getDesignResolutionSize() const { return design_; }
    // Exact fit: the design area stretched over the frame in x and y.
    Vec2 getScale() const;

    static void setGLContextAttrs(const GLContextAttrs& a) { attrs_ = a; }
    static GLContextAttrs getGLContextAttrs() { return attrs_; }

    // Input in frame pixels with the origin at the top left.
    void touchBegan(int id, float px, float py) { queue(TouchPhase::Began, id, px, py); }
    void touchMoved(int id, float px, float py) { queue(TouchPhase::Moved, id, px, py); }
    void touchEnded(int id, float px, float py) { queue(TouchPhase::Ended, id, px, py); }
    void touchCancelled(int id, float px, float py) { queue(TouchPhase::Cancelled, id, px, py); }
    // Input in design points with the origin at the bottom left.
    void designTouch(TouchPhase phase, int id, Vec2 gl);
    void keyReleased(KeyCode code) { input_.push_back({Kind::Key, TouchPhase::Ended, int(code), {}, false}); }
    void keyPressed(KeyCode code) { input_.push_back({Kind::Key, TouchPhase::Began, int(code), {}, true}); }

    // Hands the queued input to the dispatcher (start of a frame).
    void deliver(EventDispatcher& d);
    std::size_t pendingInput() const { return input_.size(); }

private:
    enum class Kind { Touch, Key };
    struct Input {
        Kind kind;
        TouchPhase phase;
        int id;
        Vec2 view;  // design points, origin top left
        bool pressed;
    };
    void queue(TouchPhase phase, int id, float px, float py);

    std::string name_;
    Size frame_{1024, 768};
    Size design_;
    std::vector<Input> input_;
    std::vector<Input> delivering_;
    static inline GLContextAttrs attrs_{};
};

}  // namespace reef
