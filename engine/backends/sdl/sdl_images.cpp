/*
 * Loads image files with SDL_image and turns a surface of any format into tightly packed 32-bit
 * ARGB pixels. The decoder reports the size once the file has loaded and copies pixels only when
 * the caller passes an image to fill.
 */
#include "engine/backends/sdl/sdl_images.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>


namespace reef {

bool copyToImage(SDL_Surface* s, Image& out) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return false;
    out.width = argb->w;
    out.height = argb->h;
    out.argb.resize(std::size_t(argb->w) * std::size_t(argb->h));
    // Copied row by row because the surface's pitch may be larger than width * 4, while the image
    // has no padding.
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(out.argb.data() + std::size_t(y) * std::size_t(argb->w),
                    static_cast<const Uint8*>(argb->pixels) + std::size_t(y) * std::size_t(argb->pitch),
                    std::size_t(argb->w) * 4);
    SDL_FreeSurface(argb);
    return true;
}

bool SdlImageDecoder::read(const std::string& path, int& width, int& height, Image* pixels, std::string& problem) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
        problem = IMG_GetError();
        return false;
    }
    width = s->w;
    height = s->h;
    bool ok = true;
    if (pixels && !copyToImage(s, *pixels)) {
        problem = SDL_GetError();
        ok = false;
    }
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace reef
