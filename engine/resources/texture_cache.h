#pragma once
// Images by file name, decoded once and shared. A missing or unreadable
// file gives an empty texture (size 0) and one log line naming it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/resources/image_decoder.h"

namespace reef {

struct Texture {
    std::string name;  // as asked for
    std::string path;  // resolved file, empty when missing or not drawable
    int width = 0, height = 0;
    bool ok = false;
    // Pixels kept for a drawing backend (null when only the size counts).
    std::unique_ptr<Image> pixels;
    // Drawing backend's handle (owned by the backend).
    void* gpu = nullptr;
};

class TextureCache {
public:
    static TextureCache& get();
    // Never null.
    Texture* texture(std::string_view name);
    // Keep decoded pixels for drawing, or only sizes (which the decoder may
    // read from a file's header).
    void setKeepPixels(bool keep) { keepPixels_ = keep; }
    bool keepPixels() const { return keepPixels_; }
    void clear();
    // Decoded pixels asked for so far, within the budget of every picture together.
    std::uint64_t decodedBytes() const { return decodedBytes_; }
    // Takes `bytes` of decoded pixels from that budget, for a renderer that
    // decodes a picture itself; false (with one line naming it) when they
    // would pass it.
    bool reserveDecoded(std::uint64_t bytes, const std::string& name);
    std::size_t size() const { return textures_.size(); }
    // Called when a texture is dropped, so a backend can free its handle.
    void (*onRelease)(Texture&) = nullptr;

private:
    // Looked up by string_view without building a key (no allocation).
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::unique_ptr<Texture>, Hash, std::equal_to<>> textures_;
    bool keepPixels_ = false;
    std::uint64_t decodedBytes_ = 0;
    static bool decode(ImageDecoder& decoder, const std::string& path, Texture& t, Image* pixels, std::string& problem);
};

}  // namespace reef
