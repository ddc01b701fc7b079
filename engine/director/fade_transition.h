#pragma once
#include "engine/scene/scene.h"
#include "engine/time/frame_time.h"

namespace reef {

class Renderer;

// A fade through a colour: the old scene under the colour fading in for
// the first half, the new one under it fading out for the second.
class FadeTransition : public Scene {
public:
    FadeTransition(Scene* out, Scene* in, double duration, Color3B colour)
        : out_(out), in_(in), duration_(duration), colour_(colour) {}
    Scene* outScene() const { return out_.get(); }
    Scene* inScene() const { return in_.get(); }
    double duration() const { return duration_; }
    double elapsed() const { return elapsed_; }
    void advance(double dt) { elapsed_ += dt; }
    bool finished() const { return elapsed_ + kClockSlack >= duration_; }
    // The scene on show now and the colour's opacity over it.
    Scene* shownScene() const { return elapsed_ * 2 < duration_ ? out_.get() : in_.get(); }
    std::uint8_t overlayOpacity() const;
    Color3B colour() const { return colour_; }
    void dropOut() { out_ = nullptr; }

private:
    Ptr<Scene> out_, in_;
    double duration_;
    double elapsed_ = 0;
    Color3B colour_;
};

}  // namespace reef
