/*
 * Opens a window for drawing and returns one of two renderers behind the same interface. One
 * forwards its calls to SdlRenderer; the other lets pixman paint in memory and copies the result
 * to the window's surface. openWindowRenderer makes that choice once, at the start. On the surface
 * path pixman calls back into present with its pixels, and present sends the painted boxes, or the
 * whole picture while wholeWindow_ is set. Window events, a resize or a size mismatch raise that
 * flag, and only a completed send clears it.
 */
#include "engine/backends/sdl/window_renderer.h"

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/backends/sdl/gpu_presence.h"
#include "engine/backends/sdl/sdl_renderer.h"
#include "engine/platform/log.h"

namespace reef {

namespace {
// Real pixels, which on a high-DPI display can be more than the window's size in screen units.
Size surfaceSize(SDL_Window* w) {
    int pw = 0, ph = 0;
    SDL_GetWindowSizeInPixels(w, &pw, &ph);
    return {float(pw), float(ph)};
}

// SDL's renderer in the window (a GPU is there).
class AcceleratedWindow : public WindowRenderer {
public:
    explicit AcceleratedWindow(std::unique_ptr<SdlRenderer> r) : r_(std::move(r)) {}
    void beginFrame() override { r_->beginFrame(); }
    void drawQuad(const Texture& tex, const Rect& src, const Rect& dst, const Affine& world, Color4B colour,
                  bool flipX) override {
        r_->drawQuad(tex, src, dst, world, colour, flipX);
    }
    void drawParticles(const Texture* tex, const ParticleQuad* quads, std::size_t n, const Affine& world) override {
        r_->drawParticles(tex, quads, n, world);
    }
    void drawLabel(const Label& label, const Affine& world) override { r_->drawLabel(label, world); }
    void fillScreen(Color4B colour) override { r_->fillScreen(colour); }
    void endFrame() override { r_->endFrame(); }
    bool saveScreenshot(const std::string& path) override { return r_->saveScreenshot(path); }
    Size outputSize() const override { return r_->outputSize(); }
    double lastPresentSeconds() const override { return r_->lastPresentSeconds(); }
    std::string describe() const override {
        // Zeroed first, so a failed query leaves the name null and prints "?" with vsync off.
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(r_->sdl(), &info);
        return std::string("renderer ") + (info.name ? info.name : "?") + ", vsync " +
               ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? "on" : "off");
    }

private:
    std::unique_ptr<SdlRenderer> r_;
};
}  // namespace

// A failed query counts as software, which sends the caller to pixman. Backends not named opengl
// are judged by SDL's flag alone; for GL the driver's own renderer string decides, and a missing
// string counts as hardware.
bool drawsInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return true;
    if (info.flags & SDL_RENDERER_SOFTWARE) return true;
    const std::string_view name = info.name ? info.name : "";
    if (!name.starts_with("opengl")) return false;
    // The renderer made its GL context current: ask GL who draws.
    using GetString = const unsigned char* (*)(unsigned int);
    // Looked up at run time, so nothing here links against a GL library.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* who = getString ? getString(kGlRenderer) : nullptr;
    if (!who) return false;
    const std::string_view gl(reinterpret_cast<const char*>(who));
    for (std::string_view soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (gl.find(soft) != std::string_view::npos) return true;
    return false;
}

std::unique_ptr<WindowRenderer> openWindowRenderer(SDL_Window* window, bool vsync) {
    if (!window) return nullptr;
    const char* asked = std::getenv("LAGOONETTA_RENDERER");
    const bool software = asked && std::string_view(asked) == "software";
    // Checked before any renderer is created, so a display already known to lack a GPU never opens
    // one just to close it.
    if (!software && displayDrawsInSoftware()) {
        log::printf("engine", "no GPU on this display; drawing with pixman");
    } else if (!software) {
        SDL_Renderer* r =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
        if (r && !drawsInSoftware(r)) {
            if (auto sdl = SdlRenderer::wrap(r)) return std::make_unique<AcceleratedWindow>(std::move(sdl));
            return nullptr;
        }
        if (r) {
            log::printf("engine", "the accelerated renderer draws in software; drawing with pixman");
            // SDL does not allow a renderer and a window surface on the same window, so this one
            // must go before the surface is asked for below.
            SDL_DestroyRenderer(r);
        } else {
            log::printf("engine", "no accelerated renderer (%s); drawing with pixman", SDL_GetError());
        }
    }
    // The window's own surface, not one more GL texture behind it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The hint has to be set by now, as SDL reads it when it creates the surface. Fetching it here
    // also turns a window without one into a null result.
    if (!SDL_GetWindowSurface(window)) {
        log::printf("engine", "cannot draw into the window: %s", SDL_GetError());
        return nullptr;
    }
    return std::make_unique<SurfaceWindow>(window);
}

// The presenter and the event watch both keep this object's address, so it must not move while
// they are registered.
SurfaceWindow::SurfaceWindow(SDL_Window* window)
    : window_(window), pixman_(int(surfaceSize(window).width), int(surfaceSize(window).height)) {
    pixman_.setDrawEveryFrame(true);
    pixman_.setPresenter([this](const std::uint32_t* p, int w, int h, int stride) { present(p, w, h, stride); });
    SDL_AddEventWatch(&SurfaceWindow::onEvent, this);
}

SurfaceWindow::~SurfaceWindow() { SDL_DelEventWatch(&SurfaceWindow::onEvent, this); }

// SDL ignores what an event watch returns, so 0 drops no event.
int SurfaceWindow::onEvent(void* self, SDL_Event* e) {
    if (e->type == SDL_WINDOWEVENT && (e->window.event == SDL_WINDOWEVENT_EXPOSED ||
                                       e->window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
        static_cast<SurfaceWindow*>(self)->wholeWindow_ = true;
    return 0;
}

void SurfaceWindow::beginFrame() {
    const Size s = surfaceSize(window_);
    // Resized before pixman begins the frame, so the whole frame is painted at one size.
    if (!(s == pixman_.outputSize())) {
        pixman_.resize(int(s.width), int(s.height));
        wholeWindow_ = true;
    }
    presentSeconds_ = 0;  // a frame that presents nothing took none
    pixman_.beginFrame();
}

void SurfaceWindow::present(const std::uint32_t* pixels, int width, int height, int stride) {
    const Uint64 t0 = SDL_GetPerformanceCounter();
    presentSeconds_ = 0;  // nothing sent is no time spent
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    // The window can change size between beginFrame and here; copying then could run past the end
    // of the smaller surface.
    if (!surface || surface->w != width || surface->h != height) {
        wholeWindow_ = true;  // resized under us: shown once the sizes agree
        return;
    }
    std::vector<SDL_Rect>& rects = rects_;
    rects.clear();
    if (wholeWindow_) {
        rects.push_back({0, 0, width, height});
    } else {
        for (const PixmanRenderer::Box& b : pixman_.lastPainted()) rects.push_back({b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0});
    }
    if (rects.empty()) return;
    // Alpha is left out of the test, so a surface with an unused top byte also takes the plain
    // copy.
    const bool sameLayout = surface->format->BytesPerPixel == 4 && surface->format->Rmask == 0x00ff0000u &&
                            surface->format->Gmask == 0x0000ff00u && surface->format->Bmask == 0x000000ffu;
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    for (const SDL_Rect& r : rects) {
        // Strides are in bytes. A box from (10, 4) to (30, 9) becomes a 20 x 5 rectangle: reading
        // starts 4 strides and 40 bytes in, and the plain copy moves 80 bytes for each of 5 rows.
        const auto* from = reinterpret_cast<const Uint8*>(pixels) + std::size_t(r.y) * std::size_t(stride) + 4 * std::size_t(r.x);
        auto* to = static_cast<Uint8*>(surface->pixels) + std::size_t(r.y) * std::size_t(surface->pitch) +
                   std::size_t(r.x) * surface->format->BytesPerPixel;
        if (sameLayout) {
            for (int y = 0; y < r.h; ++y)
                std::memcpy(to + std::size_t(y) * std::size_t(surface->pitch), from + std::size_t(y) * std::size_t(stride),
                            std::size_t(r.w) * 4);
        } else {
            SDL_ConvertPixels(r.w, r.h, SDL_PIXELFORMAT_ARGB8888, from, stride, surface->format->format, to,
                              surface->pitch);
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    SDL_UpdateWindowSurfaceRects(window_, rects.data(), int(rects.size()));
    // Cleared only here, so a frame that returned early leaves the full redraw owed to the next
    // one.
    wholeWindow_ = false;
    presentSeconds_ = double(SDL_GetPerformanceCounter() - t0) / double(SDL_GetPerformanceFrequency());
}

}  // namespace reef
