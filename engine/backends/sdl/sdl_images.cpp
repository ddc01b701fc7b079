/*
 * Turns picture files into pixels or a size. The decoder class reads the file, decodeImageBytes
 * checks it and picks a decoder by its first bytes, and copyToImage converts what SDL_image
 * returns. A failure at one step keeps the later ones from running.
 */
#include "engine/backends/sdl/sdl_images.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <new>

#include "engine/resources/asset_file.h"
#include "engine/resources/image_body_check.h"
#ifdef REEF_OWN_DECODERS
#include "engine/backends/sdl/gif_decode.h"
#include "engine/backends/sdl/png_decode.h"
#endif

namespace reef {

bool copyToImage(SDL_Surface* s, Image& out) {
    // The conversion makes a new surface, freed here on each path; `s` stays the caller's.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return false;
    out.width = argb->w;
    out.height = argb->h;
    try {
        out.argb.resize(std::size_t(argb->w) * std::size_t(argb->h));
    } catch (const std::bad_alloc&) {
        SDL_FreeSurface(argb);
        // decodeImageBytes takes its reason from SDL_GetError, so a failed allocation has to leave
        // its text there as well.
        SDL_SetError("out of memory");
        return false;
    }
    // Copied row by row because a surface's pitch may include padding, while the image's rows lie
    // end to end.
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(out.argb.data() + std::size_t(y) * std::size_t(argb->w),
                    static_cast<const Uint8*>(argb->pixels) + std::size_t(y) * std::size_t(argb->pitch),
                    std::size_t(argb->w) * 4);
    SDL_FreeSurface(argb);
    return true;
}

bool decodeImageBytes(std::string_view file, const std::string& name, int& width, int& height, Image* pixels,
                      std::string& problem) {
    // Every frame, scan and chunk is looked over before the decoder runs.
    problem = checkImageBody(file);
    if (!problem.empty()) return false;
#ifdef REEF_OWN_DECODERS
    // A file shorter than the signature gives a shorter view, which simply does not match.
    if (file.substr(0, 4) == "\x89PNG") return decodePng(file, name, width, height, pixels, problem);
    if (file.substr(0, 3) == "GIF") return decodeGif(file, width, height, pixels, problem);
#else
    (void)name;
#endif
    SDL_RWops* rw = SDL_RWFromConstMem(file.data(), int(file.size()));
    // The 1 hands `rw` over to be closed, even when loading fails.
    SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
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

bool SdlImageDecoder::read(const std::string& path, int& width, int& height, Image* pixels, std::string& problem) {
    const std::optional<std::string> file = readAsset(path, AssetKind::Picture, problem);
    return file && decodeImageBytes(*file, path, width, height, pixels, problem);
}

}  // namespace reef
