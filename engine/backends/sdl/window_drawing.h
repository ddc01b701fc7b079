#pragma once
// What a window shows the engine's frames with: SDL's renderer where there
// is a GPU (SdlRenderer, which shows each frame itself), pixman's picture
// sent by a SurfacePresenter where there is none. Not a renderer itself:
// the director draws with renderer(), and the frame shows at its endFrame.
#include <memory>
#include <string>

#include <SDL.h>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace reef {

class SdlRenderer;

class WindowDrawing {
public:
    virtual ~WindowDrawing() = default;
    virtual Renderer& renderer() = 0;
    // Before a frame: the picture follows the window's pixels; its size.
    virtual Size followWindow() = 0;
    // Time the last present took (the wait for the screen with vsync).
    virtual double lastPresentSeconds() const = 0;
    // "renderer NAME, vsync on|off" for the stats line.
    virtual std::string describe() const = 0;
    // Decodes images itself at their first drawing (from the image
    // preparer), so none are decoded when a scene is built.
    virtual bool decodesOwnImages() const { return false; }
};

// The desktop's choice: the GPU when the display has one whose renderer
// does not draw in software, else pixman. Null (with a log line) when the
// window cannot be drawn into at all. LAGOONETTA_RENDERER=software picks
// pixman on any display.
std::unique_ptr<WindowDrawing> openWindowDrawing(SDL_Window* window, bool vsync);

// SDL's renderer, drawing on the GPU.
std::unique_ptr<WindowDrawing> gpuDrawing(std::unique_ptr<SdlRenderer> renderer);
// Pixman's frames through the window's surface; null (with a log line)
// when the window has none.
std::unique_ptr<WindowDrawing> pixmanDrawing(SDL_Window* window);

// True when the renderer's GL is a software rasteriser (llvmpipe and kin)
// or SDL's own software renderer.
bool drawsInSoftware(SDL_Renderer* renderer);

}  // namespace reef
