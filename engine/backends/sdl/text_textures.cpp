/*
 * Turns label text into SDL surfaces through SDL_ttf and keeps the textures made from them. A
 * lookup builds a key from the label; a hit moves its slot to the front of the list, a miss
 * renders, uploads and inserts. The list holds the slots in order of use and the map points into
 * it, so both must change together. Eviction works from the back of the list and stops at a slot
 * the current frame has used.
 */
#include "engine/backends/sdl/text_textures.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "engine/backends/sdl/sdl_images.h"
#include "engine/scene/label.h"
#include "engine/text/text_raster.h"
#include "engine/backends/sdl/ttf_fonts.h"

namespace reef {

namespace {
// Rounds to the nearest whole point, since the cast cuts toward zero: 17.5 gives 18, 17.4 gives
// 17.
int pointSize(const Label& l) { return int(l.fontSize() + 0.5f); }

SDL_Color sdlColour(Color4B c) { return {c.r, c.g, c.b, c.a}; }

int wrappedAlign(TextHAlign h) {
    switch (h) {
        case TextHAlign::Center: return TTF_WRAPPED_ALIGN_CENTER;
        case TextHAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
        default: return TTF_WRAPPED_ALIGN_LEFT;
    }
}

// One font's rendering of the text with the label's style; the font's
// style is put back so measuring elsewhere stays unchanged.
SDL_Surface* renderWith(TTF_Font* font, const Label& l, SDL_Color colour, int wrap) {
    const int oldStyle = TTF_GetFontStyle(font);
    const int oldAlign = TTF_GetFontWrappedAlign(font);
    TTF_SetFontStyle(font, l.isBold() ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    SDL_Surface* s = nullptr;
    if (wrap > 0) {
        TTF_SetFontWrappedAlign(font, wrappedAlign(l.hAlign()));
        s = TTF_RenderUTF8_Blended_Wrapped(font, l.getString().c_str(), colour, Uint32(wrap));
    } else {
        s = TTF_RenderUTF8_Blended(font, l.getString().c_str(), colour);
    }
    TTF_SetFontStyle(font, oldStyle);
    TTF_SetFontWrappedAlign(font, oldAlign);
    return s;
}
}  // namespace

TextTextures::TextTextures(SDL_Renderer* renderer, std::size_t capacity)
    : renderer_(renderer), capacity_(capacity ? capacity : 1) {}

// Must run while the renderer still exists: SDL_DestroyRenderer frees its textures itself.
TextTextures::~TextTextures() {
    for (auto& s : lru_)
        if (s.entry.tex) SDL_DestroyTexture(s.entry.tex);
}

SDL_Surface* TextTextures::render(const Label& l) {
    const int pt = pointSize(l);
    TTF_Font* fill = ttf::open(l.fontPath(), pt, 0);
    if (!fill) return nullptr;
    const int outline = l.outlineWidth();
    // A fixed box narrower than the text wraps it inside the box.
    int wrap = 0;
    const Size box = l.dimensions();
    if (box.width > 0) {
        int w = 0, h = 0;
        // The outline takes room on both sides. With a box of 100, an outline of 2 and text 98
        // wide, 102 exceeds 100, so the fill wraps at 96 and the outline font below at 96 + 4 =
        // 100.
        if (TTF_SizeUTF8(fill, l.getString().c_str(), &w, &h) == 0 && w + 2 * outline > int(box.width))
            wrap = std::max(1, int(box.width) - 2 * outline);
    }
    SDL_Surface* text = renderWith(fill, l, sdlColour(l.getTextColor()), wrap);
    if (!text || outline <= 0) return text;
    TTF_Font* outer = ttf::open(l.fontPath(), pt, outline);
    SDL_Surface* under = outer ? renderWith(outer, l, sdlColour(l.outlineColour()), wrap ? wrap + 2 * outline : 0) : nullptr;
    // Without an outline surface the plain fill is still shown.
    if (!under) return text;
    // The outline glyphs are larger by the outline width on every side.
    SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_BLEND);
    SDL_Rect at{outline, outline, text->w, text->h};
    SDL_BlitSurface(text, nullptr, under, &at);
    SDL_FreeSurface(text);
    return under;
}

bool SdlTextRasteriser::render(const Label& label, Image& out) {
    SDL_Surface* s = TextTextures::render(label);
    if (!s) return false;
    const bool ok = copyToImage(s, out);
    SDL_FreeSurface(s);
    return ok;
}

const TextTextures::Entry& TextTextures::get(const Label& l) {
    std::string key = textKey(l);

    if (auto it = map_.find(key); it != map_.end()) {
        // Splicing relinks the node without moving it, so the iterator in the map stays valid.
        lru_.splice(lru_.begin(), lru_, it->second);
        it->second->frame = frame_;
        return it->second->entry;
    }
    // A failed render is cached too, as an entry with a null texture, so it is not tried again
    // while it stays in the cache.
    Entry e;
    if (SDL_Surface* s = render(l)) {
        e.tex = SDL_CreateTextureFromSurface(renderer_, s);
        e.width = s->w;
        e.height = s->h;
        SDL_FreeSurface(s);
        if (e.tex) SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
    }
    lru_.push_front({key, e, frame_});
    map_.emplace(std::move(key), lru_.begin());
    // Runs after the insert; the new slot carries this frame's number, so it survives even with a
    // capacity of 1 and the reference returned stays valid.
    evict();
    return lru_.front().entry;
}

void TextTextures::evict() {
    while (map_.size() > capacity_) {
        auto last = std::prev(lru_.end());
        // The list is in order of use, so if the last slot was used this frame, the others were
        // too.
        if (last->frame == frame_) return;  // all in use this frame: grow for now
        if (last->entry.tex) SDL_DestroyTexture(last->entry.tex);
        // The map entry goes first, because the key it is found by lives in the slot.
        map_.erase(last->key);
        lru_.erase(last);
    }
}

}  // namespace reef
