#include "engine/resources/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/platform/log.h"
#include "engine/resources/image_header.h"
#include "engine/storage/file_utils.h"

namespace reef {

Texture::~Texture() {
    if (surface) SDL_FreeSurface(surface);
}

TextureCache& TextureCache::get() {
    static TextureCache c;
    return c;
}

Texture* TextureCache::texture(std::string_view name) {
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second.get();
    std::string key(name);
    auto t = std::make_unique<Texture>();
    t->name = key;
    t->path = FileUtils::get().fullPathForFilename(name);
    // The header first, in every mode: the decoder only sees images of a
    // sane size. Without drawing the size is all that counts.
    const ImageHeader header = t->path.empty() ? ImageHeader{} : readImageHeader(t->path);
    if (t->path.empty()) {
        log::printf("engine", "image not found: %s", key.c_str());
    } else if (header.result == ImageHeader::Result::TooLarge) {
        log::printf("engine", "image too large: %s (%s)", key.c_str(), header.problem.c_str());
    } else if (header.result != ImageHeader::Result::Ok) {
        log::printf("engine", "image unreadable: %s (%s)", key.c_str(), header.problem.c_str());
    } else if (!keepPixels_ && std::string_view(header.format) == "png") {
        t->width = header.width;
        t->height = header.height;
        t->ok = true;
    } else if (SDL_Surface* s = IMG_Load(t->path.c_str())) {
        t->width = s->w;
        t->height = s->h;
        t->ok = true;
        if (keepPixels_) t->surface = s;
        else SDL_FreeSurface(s);
    } else {
        log::printf("engine", "image unreadable: %s (%s)", key.c_str(), IMG_GetError());
    }
    // What is not drawn is not looked for again by a renderer.
    if (!t->ok) t->path.clear();
    Texture* raw = t.get();
    textures_.emplace(std::move(key), std::move(t));
    return raw;
}

void TextureCache::clear() {
    if (onRelease)
        for (auto& [k, t] : textures_) onRelease(*t);
    textures_.clear();
}

}  // namespace reef
