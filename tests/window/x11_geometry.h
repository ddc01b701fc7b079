#pragma once
// The window's size as the X server has it, which SDL's own record of it
// can leave behind.
#include <SDL.h>

struct RealSize {
    bool known = false;
    int width = 0, height = 0;
};
RealSize x11WindowSize(SDL_Window* window);
