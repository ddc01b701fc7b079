#include "engine/resources/texture_cache.h"

#include <new>

#include "engine/platform/interrupt.h"
#include "engine/platform/log.h"
#include "engine/resources/asset_limits.h"
#include "engine/resources/image_decoder.h"
#include "engine/resources/image_header.h"
#include "engine/storage/file_utils.h"

namespace reef {

namespace {
// Plain, so a share dropped at exit never finds it gone.
std::uint64_t g_decodedBytes = 0;
}  // namespace

DecodedShare& DecodedShare::operator=(DecodedShare&& o) noexcept {
    if (this != &o) {
        giveBack();
        bytes_ = std::exchange(o.bytes_, 0);
    }
    return *this;
}

void DecodedShare::giveBack() {
    g_decodedBytes -= bytes_;
    bytes_ = 0;
}

std::uint64_t TextureCache::decodedBytes() { return g_decodedBytes; }

TextureCache& TextureCache::get() {
    static TextureCache c;
    return c;
}

bool TextureCache::decode(ImageDecoder& decoder, const std::string& path, Texture& t, Image* pixels,
                          std::string& problem) {
    // Out of memory is one picture missing, never the end of the run.
    try {
        return decoder.read(path, t.width, t.height, pixels, problem);
    } catch (const std::bad_alloc&) {
        problem = "out of memory";
        return false;
    }
}

bool TextureCache::reserveDecoded(std::uint64_t bytes, const std::string& name, DecodedShare& share) {
    if (g_decodedBytes + bytes <= limits::kDecodedPictureBytes) {
        g_decodedBytes += bytes;
        share.bytes_ += bytes;
        return true;
    }
    log::printf("engine", "image over the memory budget: %s (all pictures together may take %llu MiB)", name.c_str(),
                static_cast<unsigned long long>(limits::kDecodedPictureBytes / limits::kMiB));
    return false;
}

Texture* TextureCache::texture(std::string_view name) {
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second.get();
    std::string key(name);
    auto t = std::make_unique<Texture>();
    t->name = key;
    t->path = FileUtils::get().fullPathForFilename(name);
    // The header first, in every mode: the decoder only sees images of a
    // sane size. Without drawing a PNG's size is all that counts.
    const ImageHeader header = t->path.empty() ? ImageHeader{} : readImageHeader(t->path);
    ImageDecoder* decoder = imageDecoder();
    std::string problem = "no image decoder";
    auto pixels = keepPixels_ ? std::make_unique<Image>() : nullptr;
    DecodedShare share;  // given back unless the pixels are kept
    const std::uint64_t bytes = std::uint64_t(header.width) * std::uint64_t(header.height) * 4;
    if (interruptRequested()) {
        // The run is ending: nothing more is decoded.
        t->path.clear();
    } else if (t->path.empty()) {
        log::printf("engine", "image not found: %s", key.c_str());
    } else if (header.result == ImageHeader::Result::TooLarge) {
        log::printf("engine", "image too large: %s (%s)", key.c_str(), header.problem.c_str());
    } else if (header.result != ImageHeader::Result::Ok) {
        log::printf("engine", "image unreadable: %s (%s)", key.c_str(), header.problem.c_str());
    } else if (!keepPixels_ && std::string_view(header.format) == "png") {
        t->width = header.width;
        t->height = header.height;
        t->ok = true;
    } else if (keepPixels_ && !reserveDecoded(bytes, key, share)) {
        // Refused before decoding; the line is out.
    } else if (decoder && decode(*decoder, t->path, *t, pixels.get(), problem)) {
        // A GIF's frame may be larger than its header says: what was
        // decoded is what counts.
        const std::uint64_t got = std::uint64_t(t->width) * std::uint64_t(t->height) * 4;
        if (keepPixels_ && got > bytes && !reserveDecoded(got - bytes, key, share)) {
            t->width = t->height = 0;
        } else {
            t->ok = true;
            t->pixels = std::move(pixels);
            t->share = std::move(share);
        }
    } else {
        t->width = t->height = 0;
        log::printf("engine", "image unreadable: %s (%s)", key.c_str(), problem.c_str());
    }
    // What is not drawn is not looked for again by a renderer.
    if (!t->ok) t->path.clear();
    Texture* raw = t.get();
    textures_.emplace(std::move(key), std::move(t));
    return raw;
}

void TextureCache::clear() {
    // The hook sees each texture while all of them are still alive, failed ones included.
    if (onRelease)
        for (auto& [k, t] : textures_) onRelease(*t);
    // The textures' shares go with them; pixels a renderer took stay counted
    // until it drops them.
    textures_.clear();
}

}  // namespace reef
