#pragma once
// Whether a window manager looks after the window: only one can honour a
// fullscreen request. Without one (a bare X server) the request changes
// SDL's idea of the window's size but not the window.
#include <SDL.h>

bool hasWindowManager(SDL_Window* window);
