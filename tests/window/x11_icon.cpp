/*
 * Reads the first two values of a window's _NET_WM_ICON property as the icon's width and height,
 * and leaves present false when the window is not an X11 one or the property does not yield both.
 */
#include "x11_icon.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

IconSize x11IconSize(SDL_Window* window) {
    IconSize size;
    SDL_SysWMinfo wm;
    // SDL_GetWindowWMInfo needs the caller's SDL version filled in first.
    SDL_VERSION(&wm.version);
    if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return size;
    Display* display = wm.info.x11.display;
    const Atom netWmIcon = XInternAtom(display, "_NET_WM_ICON", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // Width and height come first, then the pixels.
    if (XGetWindowProperty(display, wm.info.x11.window, netWmIcon, 0, 2, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) == Success &&
        data && count == 2) {
        // Xlib returns 32-bit items as an array of C longs, which are 8 bytes wide on 64-bit
        // Linux.
        const auto* longs = reinterpret_cast<const unsigned long*>(data);
        size = {true, longs[0], longs[1]};
    }
    if (data) XFree(data);
    return size;
}
