// An X window manager that follows the desktop conventions announces
// itself on the root window (_NET_SUPPORTING_WM_CHECK names its own
// window, which names itself again). Kept apart: the X headers' macros
// clash with everything else.
#include "apps/window_manager.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// The window a window's _NET_SUPPORTING_WM_CHECK names, or 0.
Window checkWindow(Display* display, Window of, Atom check) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    Window named = 0;
    if (XGetWindowProperty(display, of, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) ==
            Success &&
        data && type == XA_WINDOW && format == 32 && count == 1)
        named = *reinterpret_cast<const Window*>(data);
    if (data) XFree(data);
    return named;
}

int ignoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

bool hasWindowManager(SDL_Window* window) {
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    // Other systems always have one.
    if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return true;
    Display* display = wm.info.x11.display;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const Window root = DefaultRootWindow(display);
    // A manager that has gone leaves a stale window id behind: asking it
    // must not end the program.
    XSync(display, False);
    auto previous = XSetErrorHandler(ignoreErrors);
    const Window named = checkWindow(display, root, check);
    const bool alive = named != 0 && checkWindow(display, named, check) == named;
    XSync(display, False);
    XSetErrorHandler(previous);
    return alive;
}
