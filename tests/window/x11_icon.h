#pragma once
// The window's icon as window managers read it (_NET_WM_ICON), kept apart:
// the X headers' macros clash with everything else.
#include <SDL.h>

struct IconSize {
    bool present = false;
    unsigned long width = 0, height = 0;
};
IconSize x11IconSize(SDL_Window* window);
