#pragma once
// Shows pixman's frames in a window through the window's own surface (no
// GPU involved): only the boxes a painting changed are sent, the whole
// picture when the surface is new or the window was uncovered. On the
// desktop and in a browser without WebGL (there the surface is the canvas).
#include <cstdint>
#include <vector>

#include <SDL.h>

#include "engine/backends/software/pixman_renderer.h"

namespace reef {

class SurfacePresenter {
public:
    explicit SurfacePresenter(SDL_Window* window);
    ~SurfacePresenter();
    SurfacePresenter(const SurfacePresenter&) = delete;
    SurfacePresenter& operator=(const SurfacePresenter&) = delete;

    // The window's size in pixels: the picture's size.
    Size pixels() const;
    // Sends a painted frame (0xAARRGGBB, opaque); `changed` are its boxes
    // that differ from the frame before.
    void present(const std::uint32_t* pixels, int width, int height, int stride,
                 const std::vector<PixmanRenderer::Box>& changed);
    // Time the last present took; a frame that sent nothing took none.
    double lastSeconds() const { return seconds_; }
    void forgetLastSeconds() { seconds_ = 0; }
    // The next present sends the whole picture.
    void sendWholePicture() { whole_ = true; }

private:
    static int onEvent(void* self, SDL_Event* e);

    SDL_Window* window_;
    bool whole_ = true;
    double seconds_ = 0;
    std::vector<SDL_Rect> rects_;  // what a frame sends, kept from frame to frame
};

}  // namespace reef
