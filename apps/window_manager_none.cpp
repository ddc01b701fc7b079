// Systems whose windows are always managed (Windows, macOS, Wayland).
#include "apps/window_manager.h"

bool hasWindowManager(SDL_Window*) { return true; }
