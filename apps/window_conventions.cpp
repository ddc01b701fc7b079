/*
 * Recognises the window's shortcut keys, switches between window and full screen, and sets the
 * icon from an image file. The toggle saves the windowed size and position on the way in for use
 * on the way back. It fills the screen through SDL's desktop fullscreen, or with a borderless
 * window where no window manager runs; both count as fullscreen.
 */
#include "apps/window_conventions.h"

#include <SDL.h>

#include "engine/backends/sdl/sdl_images.h"

#include "apps/window_manager.h"

bool isFullscreenKey(const SDL_Event& e) {
    if (e.type != SDL_KEYDOWN || e.key.repeat) return false;
    const SDL_Scancode key = e.key.keysym.scancode;
    if (key == SDL_SCANCODE_F11) return true;
    return (key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT);
}

bool isLabelsKey(const SDL_Event& e) {
    return e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.scancode == SDL_SCANCODE_F2;
}

bool FullscreenToggle::toggle(SDL_Window* window) {
    // Tested first, because a covering window lacks SDL's fullscreen flag and would otherwise be
    // measured again at screen size, losing the saved one.
    if (covering_) {
        // Back from the window that covered the screen.
        covering_ = false;
        SDL_SetWindowBordered(window, SDL_TRUE);
        SDL_SetWindowSize(window, windowedW_, windowedH_);
        SDL_SetWindowPosition(window, windowedX_, windowedY_);
        return true;
    }
    if (!(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN)) {
        SDL_GetWindowSize(window, &windowedW_, &windowedH_);
        SDL_GetWindowPosition(window, &windowedX_, &windowedY_);
        if (!hasWindowManager(window)) {
            // Nobody would resize the window for a fullscreen request, yet
            // SDL would draw for the screen's size: the window itself is
            // made to cover the screen instead, so its real size and the
            // picture's agree.
            SDL_Rect screen{};
            // Nothing on the window has changed yet if this fails.
            if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &screen) != 0) return false;
            SDL_SetWindowBordered(window, SDL_FALSE);
            SDL_SetWindowPosition(window, screen.x, screen.y);
            SDL_SetWindowSize(window, screen.w, screen.h);
            covering_ = true;
            return true;
        }
        return SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
    }
    if (SDL_SetWindowFullscreen(window, 0) != 0) return false;
    // Both are still 0 if the window was already fullscreen at the first toggle; no size is forced
    // then.
    if (windowedW_ > 0 && windowedH_ > 0) SDL_SetWindowSize(window, windowedW_, windowedH_);
    return true;
}

bool FullscreenToggle::fullscreen(SDL_Window* window) const {
    return covering_ || (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN);
}

bool setWindowIcon(SDL_Window* window, const std::string& imagePath) {
    if (imagePath.empty()) return false;
    // The same checks as every picture.
    reef::Image img;
    std::string problem;
    int w = 0, h = 0;
    reef::SdlImageDecoder decoder;
    if (!decoder.read(imagePath, w, h, &img, problem)) return false;
    // The surface borrows the pixels in img, so img must outlive it; a row takes four bytes a
    // pixel, 256 for a 64-wide icon.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(img.argb.data(), img.width, img.height, 32, img.width * 4,
                                                           SDL_PIXELFORMAT_ARGB8888);
    if (!icon) return false;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
    return true;
}
