/*
 * Chooses how a window is drawn into and hides the choice behind WindowDrawing. openWindowDrawing
 * tries the GPU unless told otherwise, checks that the renderer it got is not a software one, and
 * falls back to pixman with the window's surface. Before each frame the caller uses followWindow,
 * then draws through renderer().
 */
#include "engine/backends/sdl/window_drawing.h"

#include <cstdlib>
#include <string_view>

#include "engine/backends/sdl/gpu_presence.h"
#include "engine/backends/sdl/sdl_renderer.h"
#include "engine/backends/sdl/surface_presenter.h"
#include "engine/backends/software/pixman_renderer.h"
#include "engine/platform/log.h"

namespace reef {

namespace {
// The output size is queried live, so following the window needs no resize here.
class GpuDrawing : public WindowDrawing {
public:
    explicit GpuDrawing(std::unique_ptr<SdlRenderer> r) : r_(std::move(r)) {}
    Renderer& renderer() override { return *r_; }
    Size followWindow() override { return r_->outputSize(); }
    double lastPresentSeconds() const override { return r_->lastPresentSeconds(); }
    std::string describe() const override {
        // Zeroed first, so a failed query reads as "?" with vsync off. The flags tell what the
        // renderer really got, not what was asked.
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(r_->sdl(), &info);
        return std::string("renderer ") + (info.name ? info.name : "?") + ", vsync " +
               ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? "on" : "off");
    }

private:
    std::unique_ptr<SdlRenderer> r_;
};

// Joins the two halves: pixman_ paints and calls back into presenter_ with the boxes it last
// painted. The callback holds this, so the object must not move.
class PixmanDrawing : public WindowDrawing {
public:
    explicit PixmanDrawing(SDL_Window* window)
        : presenter_(window), pixman_(int(presenter_.pixels().width), int(presenter_.pixels().height)) {
        pixman_.setDrawEveryFrame(true);
        pixman_.setPresenter([this](const std::uint32_t* p, int w, int h, int stride) {
            presenter_.present(p, w, h, stride, pixman_.lastPainted());
        });
    }
    Renderer& renderer() override { return pixman_; }
    Size followWindow() override {
        const Size s = presenter_.pixels();
        // After a resize the changed boxes no longer describe what the window shows, so the whole
        // picture is sent.
        if (!(s == pixman_.outputSize())) {
            pixman_.resize(int(s.width), int(s.height));
            presenter_.sendWholePicture();
        }
        presenter_.forgetLastSeconds();  // a frame that presents nothing took none
        return pixman_.outputSize();
    }
    double lastPresentSeconds() const override { return presenter_.lastSeconds(); }
    std::string describe() const override { return "renderer pixman (window surface), vsync off"; }
    bool decodesOwnImages() const override { return true; }

private:
    // Declared before pixman_ because members are built in this order and pixman_ takes its first
    // size from the presenter.
    SurfacePresenter presenter_;
    PixmanRenderer pixman_;
};
}  // namespace

std::unique_ptr<WindowDrawing> gpuDrawing(std::unique_ptr<SdlRenderer> renderer) {
    if (!renderer) return nullptr;
    return std::make_unique<GpuDrawing>(std::move(renderer));
}

std::unique_ptr<WindowDrawing> pixmanDrawing(SDL_Window* window) {
    // The window's own surface, not one more GL texture behind it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The hint above must be set first, as SDL reads it when it creates the window's surface.
    if (!window || !SDL_GetWindowSurface(window)) {
        log::printf("engine", "cannot draw into the window: %s", SDL_GetError());
        return nullptr;
    }
    return std::make_unique<PixmanDrawing>(window);
}

bool drawsInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // A renderer that cannot be queried counts as software, which sends openWindowDrawing to
    // pixman.
    if (SDL_GetRendererInfo(renderer, &info) != 0) return true;
    if (info.flags & SDL_RENDERER_SOFTWARE) return true;
    const std::string_view name = info.name ? info.name : "";
    // Matches "opengl" and "opengles2" alike. Other backends cannot be asked through GL and count
    // as hardware.
    if (!name.starts_with("opengl")) return false;
    // The renderer made its GL context current: ask GL who draws.
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* who = getString ? getString(kGlRenderer) : nullptr;
    // Without an answer from GL the renderer keeps the benefit of the doubt.
    if (!who) return false;
    const std::string_view gl(reinterpret_cast<const char*>(who));
    for (std::string_view soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (gl.find(soft) != std::string_view::npos) return true;
    return false;
}

std::unique_ptr<WindowDrawing> openWindowDrawing(SDL_Window* window, bool vsync) {
    if (!window) return nullptr;
    const char* asked = std::getenv("LAGOONETTA_RENDERER");
    // Only the exact word counts; with any other value the normal choice is made.
    const bool software = asked && std::string_view(asked) == "software";
    // Asked before any renderer is created, so on such a display the window goes straight to
    // pixman.
    if (!software && displayDrawsInSoftware()) {
        log::printf("engine", "no GPU on this display; drawing with pixman");
    } else if (!software) {
        SDL_Renderer* r =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
        // From here the drawing owns r and destroys it.
        if (r && !drawsInSoftware(r)) return gpuDrawing(SdlRenderer::wrap(r));
        if (r) {
            log::printf("engine", "the accelerated renderer draws in software; drawing with pixman");
            // SDL does not allow a renderer and a window surface on one window, so this one goes
            // before pixmanDrawing asks for the surface.
            SDL_DestroyRenderer(r);
        } else {
            log::printf("engine", "no accelerated renderer (%s); drawing with pixman", SDL_GetError());
        }
    }
    return pixmanDrawing(window);
}

}  // namespace reef
