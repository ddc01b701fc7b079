#pragma once
// A desktop window's habits: F11 or Alt+Enter for fullscreen, F2 for the
// file names over the images, the game's icon in the title bar and the
// task switcher.
#include <SDL.h>

#include <string>

// F11, or Enter (either one) with Alt held; a held key's repeats do not count.
bool isFullscreenKey(const SDL_Event& e);
// F2 (not its repeats): the developer's file names on and off.
bool isLabelsKey(const SDL_Event& e);
// Between the window and the whole screen at the desktop's own resolution
// (no mode change); back in a window, the window has its old size again.
// Without a window manager the window is made borderless and as large as
// the screen instead.
class FullscreenToggle {
public:
    // False when the system refuses.
    bool toggle(SDL_Window* window);
    bool fullscreen(SDL_Window* window) const;

private:
    int windowedW_ = 0, windowedH_ = 0, windowedX_ = 0, windowedY_ = 0;
    bool covering_ = false;  // borderless over the screen, no window manager
};
// The icon from an image file; false when it cannot be read.
bool setWindowIcon(SDL_Window* window, const std::string& imagePath);
