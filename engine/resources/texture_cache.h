#pragma once
// Images by file name, decoded once and shared. A missing or unreadable
// file gives an empty texture (size 0) and one log line naming it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/resources/image_decoder.h"

namespace reef {

// Decoded pixels taken from the budget of every picture together, given
// back when the share is dropped; it goes where the pixels go.
class DecodedShare {
public:
    DecodedShare() = default;
    DecodedShare(DecodedShare&& o) noexcept : bytes_(std::exchange(o.bytes_, 0)) {}
    DecodedShare& operator=(DecodedShare&& o) noexcept;
    ~DecodedShare() { giveBack(); }
    std::uint64_t bytes() const { return bytes_; }
    void giveBack();

private:
    friend class TextureCache;
    std::uint64_t bytes_ = 0;
};

struct Texture {
    std::string name;  // as asked for
    std::string path;  // resolved file, empty when missing or not drawable
    int width = 0, height = 0;
    bool ok = false;
    // Pixels kept for a drawing backend (null when only the size counts).
    std::unique_ptr<Image> pixels;
    // What the decoded pixels take of the budget, while drawn from this
    // texture (a renderer that takes the pixels takes it too).
    DecodedShare share;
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
    // Decoded pixels held now, within the budget of every picture together.
    static std::uint64_t decodedBytes();
    // Adds `bytes` of decoded pixels from that budget to `share` (also for a
    // renderer that decodes a picture itself); false (with one line naming
    // it) when they would pass it.
    static bool reserveDecoded(std::uint64_t bytes, const std::string& name, DecodedShare& share);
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
    static bool decode(ImageDecoder& decoder, const std::string& path, Texture& t, Image* pixels, std::string& problem);
};

}  // namespace reef
