#pragma once
// What a window's events mean to the game: mouse and touch become one
// finger in frame pixels (origin top left), Escape and the system back key
// become the back key, and losing or regaining the window runs the
// application's background or foreground hook once per change.
#include <functional>

#include <SDL.h>

#include "engine/core/math.h"

namespace reef {

class GLView;

class SdlInput {
public:
    struct Hooks {
        std::function<void()> background, foreground;
    };
    explicit SdlInput(Hooks hooks) : hooks_(std::move(hooks)) {}

    // Queues the event's input on the view. `windowSize` is the window in
    // the mouse's units (points), which may differ from the frame's pixels.
    // False when the event asks to close.
    bool handle(const SDL_Event& e, GLView& view, Size windowSize);
    bool inBackground() const { return background_; }
    bool touching() const { return active_ != Source::None; }

private:
    enum class Source { None, Mouse, Finger };
    void toBackground();
    void toForeground();

    Hooks hooks_;
    Source active_ = Source::None;
    SDL_FingerID finger_ = 0;
    bool background_ = false;
};

}  // namespace reef
