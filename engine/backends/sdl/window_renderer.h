#pragma once
// Drawing into a window: SDL's accelerated renderer where there is a GPU;
// where the accelerated renderer is software GL (or none opens), pixman
// draws the frame and only what changed goes to the window's surface.
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/backends/software/pixman_renderer.h"
#include "engine/render/renderer.h"

namespace reef {

class WindowRenderer : public Renderer {
public:
    // Picture size in pixels.
    virtual Size outputSize() const = 0;
    // Time the last present took (the wait for the screen with vsync).
    virtual double lastPresentSeconds() const = 0;
    // "renderer NAME, vsync on|off" for the stats line.
    virtual std::string describe() const = 0;
    // Decodes images itself at their first drawing (from the image
    // preparer), so none are decoded when a scene is built.
    virtual bool decodesOwnImages() const { return false; }
};

// Null (with a log line) when the window cannot be drawn into at all.
// LAGOONETTA_RENDERER=software picks the pixman path on any display.
std::unique_ptr<WindowRenderer> openWindowRenderer(SDL_Window* window, bool vsync);

// True when the renderer's GL is a software rasteriser (llvmpipe and kin)
// or SDL's own software renderer.
bool drawsInSoftware(SDL_Renderer* renderer);

// Pixman's frames shown through the window's surface (no GPU involved).
class SurfaceWindow : public WindowRenderer {
public:
    explicit SurfaceWindow(SDL_Window* window);
    ~SurfaceWindow() override;
    SurfaceWindow(const SurfaceWindow&) = delete;
    SurfaceWindow& operator=(const SurfaceWindow&) = delete;

    void beginFrame() override;
    void drawQuad(const Texture& tex, const Rect& src, const Rect& dst, const Affine& world, Color4B colour,
                  bool flipX) override {
        pixman_.drawQuad(tex, src, dst, world, colour, flipX);
    }
    void drawParticles(const Texture* tex, const ParticleQuad* quads, std::size_t n, const Affine& world) override {
        pixman_.drawParticles(tex, quads, n, world);
    }
    void drawLabel(const Label& label, const Affine& world) override { pixman_.drawLabel(label, world); }
    void fillScreen(Color4B colour) override { pixman_.fillScreen(colour); }
    void endFrame() override { pixman_.endFrame(); }
    void screenChanged() override { pixman_.screenChanged(); }
    bool saveScreenshot(const std::string& path) override { return pixman_.saveScreenshot(path); }

    Size outputSize() const override { return pixman_.outputSize(); }
    double lastPresentSeconds() const override { return presentSeconds_; }
    std::string describe() const override { return "renderer pixman (window surface), vsync off"; }
    bool decodesOwnImages() const override { return true; }
    // What the last frame sent to the window.
    const std::vector<PixmanRenderer::Box>& painted() const { return pixman_.lastPainted(); }

private:
    void present(const std::uint32_t* pixels, int width, int height, int stride);
    static int onEvent(void* self, SDL_Event* e);

    SDL_Window* window_;
    PixmanRenderer pixman_;
    bool wholeWindow_ = true;  // the surface is new, or the window was uncovered
    double presentSeconds_ = 0;
    std::vector<SDL_Rect> rects_;  // what a frame sends, kept from frame to frame
};

}  // namespace reef
