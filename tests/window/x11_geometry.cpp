/*
 * Asks the X server itself for a window's size; without X11, or when a query fails, the result has
 * known false.
 */
#include "x11_geometry.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

RealSize x11WindowSize(SDL_Window* window) {
    SDL_SysWMinfo wm;
    // SDL requires the caller's version here before it fills in the struct.
    SDL_VERSION(&wm.version);
    if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return {};
    XWindowAttributes a{};
    XSync(wm.info.x11.display, False);
    if (!XGetWindowAttributes(wm.info.x11.display, wm.info.x11.window, &a)) return {};
    return {true, a.width, a.height};
}
