#include "apps/window_conventions.h"

#include <SDL.h>

#include "engine/backends/sdl/sdl_images.h"

bool isFullscreenKey(const SDL_Event& e) {
    if (e.type != SDL_KEYDOWN || e.key.repeat) return false;
    const SDL_Scancode key = e.key.keysym.scancode;
    if (key == SDL_SCANCODE_F11) return true;
    return (key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT);
}

bool FullscreenToggle::toggle(SDL_Window* window) {
    if (!(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN)) {
        SDL_GetWindowSize(window, &windowedW_, &windowedH_);
        return SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
    }
    if (SDL_SetWindowFullscreen(window, 0) != 0) return false;
    // Without a window manager nobody else gives the size back.
    if (windowedW_ > 0 && windowedH_ > 0) SDL_SetWindowSize(window, windowedW_, windowedH_);
    return true;
}

bool setWindowIcon(SDL_Window* window, const std::string& imagePath) {
    if (imagePath.empty()) return false;
    // The same checks as every picture.
    reef::Image img;
    std::string problem;
    int w = 0, h = 0;
    reef::SdlImageDecoder decoder;
    if (!decoder.read(imagePath, w, h, &img, problem)) return false;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(img.argb.data(), img.width, img.height, 32, img.width * 4,
                                                           SDL_PIXELFORMAT_ARGB8888);
    if (!icon) return false;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
    return true;
}
