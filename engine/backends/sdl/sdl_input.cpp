/*
 * Turns SDL events into touches, back key presses and background or foreground hooks. A press
 * claims the single touch slot for the mouse or for one finger, and presses from elsewhere are
 * dropped until that same source lets go, so the view gets began, moved and ended in order under
 * one id. Window and application events share one flag that filters out repeats.
 */
#include "engine/backends/sdl/sdl_input.h"

#include "engine/director/glview.h"

namespace reef {

namespace {
constexpr int kTouchId = 0;

bool isBackKey(const SDL_KeyboardEvent& k) {
    return k.keysym.scancode == SDL_SCANCODE_ESCAPE || k.keysym.scancode == SDL_SCANCODE_AC_BACK;
}
}  // namespace

void SdlInput::toBackground() {
    // Minimizing can bring both a focus loss and a minimize event; only the first gets past this.
    // The flag is set before the hook runs, so inBackground() is already true inside it.
    if (background_) return;
    background_ = true;
    if (hooks_.background) hooks_.background();
}

void SdlInput::toForeground() {
    if (!background_) return;
    background_ = false;
    if (hooks_.foreground) hooks_.foreground();
}

bool SdlInput::handle(const SDL_Event& e, GLView& view, Size windowSize) {
    const Size frame = view.getFrameSize();
    // Mouse positions are in window units: a 1600 pixel frame in an 800 point window gives a
    // factor of 2, so x = 100 becomes 200. An empty window uses 1 rather than dividing by zero.
    const float mx = windowSize.width > 0 ? frame.width / windowSize.width : 1.0f;
    const float my = windowSize.height > 0 ? frame.height / windowSize.height : 1.0f;
    switch (e.type) {
        case SDL_QUIT: return false;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE: return false;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED: toBackground(); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED: toForeground(); break;
                default: break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND: toBackground(); break;
        case SDL_APP_DIDENTERFOREGROUND: toForeground(); break;
        // Touch screens come as fingers; SDL's mouse copies of them are dropped.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || active_ != Source::None) break;
            active_ = Source::Mouse;
            view.touchBegan(kTouchId, float(e.button.x) * mx, float(e.button.y) * my);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || active_ != Source::Mouse) break;
            view.touchMoved(kTouchId, float(e.motion.x) * mx, float(e.motion.y) * my);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || active_ != Source::Mouse) break;
            active_ = Source::None;
            view.touchEnded(kTouchId, float(e.button.x) * mx, float(e.button.y) * my);
            break;
        // One finger: the others are ignored while it is down.
        case SDL_FINGERDOWN:
            if (active_ != Source::None) break;
            active_ = Source::Finger;
            finger_ = e.tfinger.fingerId;
            // SDL gives finger positions as fractions of the window, so they scale by the frame
            // itself and not by mx and my.
            view.touchBegan(kTouchId, e.tfinger.x * frame.width, e.tfinger.y * frame.height);
            break;
        case SDL_FINGERMOTION:
            if (active_ != Source::Finger || e.tfinger.fingerId != finger_) break;
            view.touchMoved(kTouchId, e.tfinger.x * frame.width, e.tfinger.y * frame.height);
            break;
        case SDL_FINGERUP:
            if (active_ != Source::Finger || e.tfinger.fingerId != finger_) break;
            active_ = Source::None;
            view.touchEnded(kTouchId, e.tfinger.x * frame.width, e.tfinger.y * frame.height);
            break;
        case SDL_KEYDOWN:
            // A held key sends repeated key downs; dropping them leaves one press for each
            // release.
            if (!e.key.repeat && isBackKey(e.key)) view.keyPressed(KeyCode::Back);
            break;
        case SDL_KEYUP:
            if (isBackKey(e.key)) view.keyReleased(KeyCode::Back);
            break;
        default: break;
    }
    return true;
}

}  // namespace reef
