#pragma once
// Rendered label text, one texture per font, size, outline, colours,
// box and text, kept in a bounded cache (least recently used goes first,
// but never one the current frame still draws).
#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

#include <SDL.h>

#include "engine/text/text_raster.h"

namespace reef {

class Label;

// Label text through SDL_ttf, for software drawing.
class SdlTextRasteriser : public TextRasteriser {
public:
    bool render(const Label& label, Image& out) override;
};

class TextTextures {
public:
    struct Entry {
        SDL_Texture* tex = nullptr;  // nullptr: nothing to draw (no font)
        int width = 0, height = 0;
    };

    explicit TextTextures(SDL_Renderer* renderer, std::size_t capacity = 256);
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    // The label's text as a texture: the outline drawn in the outline
    // colour under the text; wrapped when a fixed box is too narrow.
    const Entry& get(const Label& label);
    // Starts a frame: entries used only before it may go again, and the
    // cache shrinks back to its bound.
    void newFrame() {
        ++frame_;
        evict();
    }
    std::size_t size() const { return map_.size(); }
    std::size_t capacity() const { return capacity_; }

    // Renders the label's text into a new surface (nullptr when no font
    // opens). Shared with tests.
    static SDL_Surface* render(const Label& label);

private:
    struct Slot {
        std::string key;
        Entry entry;
        unsigned long frame = 0;
    };
    void evict();

    SDL_Renderer* renderer_;
    std::size_t capacity_;
    unsigned long frame_ = 1;
    std::list<Slot> lru_;  // most recent first
    std::unordered_map<std::string, std::list<Slot>::iterator> map_;
};

}  // namespace reef
