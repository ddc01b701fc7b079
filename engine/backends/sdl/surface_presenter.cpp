/*
 * Copies a painted frame into the window's surface, as the changed boxes or as a whole, and asks
 * SDL to show those rectangles. A flag, whole_, forces the full picture; window events, a size
 * mismatch or the caller raise it, and only a completed present lowers it.
 */
#include "engine/backends/sdl/surface_presenter.h"

#include <cstring>

namespace reef {

// SDL keeps this pointer until the destructor removes the watch, so the object must stay at one
// address.
SurfacePresenter::SurfacePresenter(SDL_Window* window) : window_(window) {
    SDL_AddEventWatch(&SurfacePresenter::onEvent, this);
}

SurfacePresenter::~SurfacePresenter() { SDL_DelEventWatch(&SurfacePresenter::onEvent, this); }

int SurfacePresenter::onEvent(void* self, SDL_Event* e) {
    if (e->type == SDL_WINDOWEVENT && (e->window.event == SDL_WINDOWEVENT_EXPOSED ||
                                       e->window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
        static_cast<SurfacePresenter*>(self)->whole_ = true;
    // SDL ignores what an event watch returns; the event reaches the queue either way.
    return 0;
}

Size SurfacePresenter::pixels() const {
    int pw = 0, ph = 0;
    SDL_GetWindowSizeInPixels(window_, &pw, &ph);
    return {float(pw), float(ph)};
}

void SurfacePresenter::present(const std::uint32_t* pixels, int width, int height, int stride,
                               const std::vector<PixmanRenderer::Box>& changed) {
    const Uint64 t0 = SDL_GetPerformanceCounter();
    seconds_ = 0;  // nothing sent is no time spent
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface || surface->w != width || surface->h != height) {
        // This frame's changed boxes are lost by returning here, so the next one that fits must be
        // sent whole.
        whole_ = true;  // resized under us: shown once the sizes agree
        return;
    }
    rects_.clear();
    if (whole_) {
        rects_.push_back({0, 0, width, height});
    } else {
        // Boxes carry exclusive right and bottom edges: x0 10 and x1 30 make a width of 20.
        for (const PixmanRenderer::Box& b : changed) rects_.push_back({b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0});
    }
    if (rects_.empty()) return;
    // With matching channel masks rows are copied as they are; any other surface format goes
    // through SDL's conversion.
    const bool sameLayout = surface->format->BytesPerPixel == 4 && surface->format->Rmask == 0x00ff0000u &&
                            surface->format->Gmask == 0x0000ff00u && surface->format->Bmask == 0x000000ffu;
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    for (const SDL_Rect& r : rects_) {
        // The stride is in bytes: with 400 a row, the pixel at x 3, y 2 starts at 2 * 400 + 4 * 3
        // = 812.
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
    SDL_UpdateWindowSurfaceRects(window_, rects_.data(), int(rects_.size()));
    whole_ = false;
    seconds_ = double(SDL_GetPerformanceCounter() - t0) / double(SDL_GetPerformanceFrequency());
}

}  // namespace reef
