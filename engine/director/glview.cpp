/*
 * Keeps the frame and design sizes and turns incoming touches into design points as they are
 * queued. A touch is therefore scaled by the sizes in force when it arrived, not when deliver
 * passes it to the dispatcher in arrival order.
 */
#include "engine/director/glview.h"

namespace reef {

GLView* GLView::create(std::string name) { return new GLView(std::move(name)); }

void GLView::setFrameSize(float w, float h) {
    // The negated test also rejects NaN, and a rejected size leaves the old one in place.
    if (!(w > 0) || !(h > 0)) return;
    frame_ = {w, h};
}

void GLView::setDesignResolutionSize(float w, float h, ResolutionPolicy) {
    if (!(w > 0) || !(h > 0)) return;
    design_ = {w, h};
}

Vec2 GLView::getScale() const {
    if (!hasDesignResolution()) return {1, 1};
    return {frame_.width / design_.width, frame_.height / design_.height};
}

void GLView::queue(TouchPhase phase, int id, float px, float py) {
    // With a frame 2048 wide and a design width of 1024 the scale is 2, so pixel 500 becomes 250.
    Vec2 s = getScale();
    input_.push_back({Kind::Touch, phase, id, {px / s.x, py / s.y}, false});
}

void GLView::designTouch(TouchPhase phase, int id, Vec2 gl) {
    const float h = hasDesignResolution() ? design_.height : frame_.height;
    input_.push_back({Kind::Touch, phase, id, {gl.x, h - gl.y}, false});
}

void GLView::deliver(EventDispatcher& d) {
    // Input queued by a handler during the loop lands in the other vector, so the iteration stays
    // valid and that input waits for the next call.
    delivering_.swap(input_);
    for (const Input& in : delivering_) {
        if (in.kind == Kind::Touch) d.dispatchTouch(in.phase, in.id, in.view);
        else d.dispatchKey(KeyCode(in.id), in.pressed);
    }
    delivering_.clear();
}

}  // namespace reef
