#pragma once
// The software renderer's pictures and their caches' entries, and the small
// pixel helpers its units share.
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/backends/software/pixman_renderer.h"
#include "engine/resources/image_decoder.h"
#include "engine/resources/texture_cache.h"
#include "engine/resources/premultiply.h"

namespace reef {

inline pixman_color_t colourOf(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    // 8 to 16 bits a channel.
    return {std::uint16_t(r * 257), std::uint16_t(g * 257), std::uint16_t(b * 257), std::uint16_t(a * 257)};
}

// Premultiplied pixels and the pixman image over them, with the tinted
// copies and sub-rectangle views made of it.
struct PixmanRenderer::Pic {
    // Never reused, so a frame can tell whether it shows the same pixels.
    const std::uint64_t id = ++serial;
    static inline std::uint64_t serial = 0;
    int w = 0, h = 0;
    std::vector<std::uint32_t> bits;
    pixman_image_t* img = nullptr;
    // Stretched copies are filtered (images); text keeps hard pixels.
    bool smooth = true;
    // What the pixels hold: the box of those not fully transparent, and
    // whether every one is opaque (then copying beats blending).
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool opaque = false;
    // Every pixel the same (a dim, a plain backdrop): painted as a solid
    // colour, however it is stretched.
    bool uniform = false;
    void measure() {
        x0 = w, y0 = h, x1 = y1 = 0;
        bool all = true;
        const std::uint32_t first0 = bits.empty() ? 0 : bits[0];
        uniform = !bits.empty();
        for (int y = 0; y < h; ++y) {
            const std::uint32_t* row = bits.data() + std::size_t(y) * std::size_t(w);
            int first = -1, last = -1;
            for (int x = 0; x < w; ++x) {
                const std::uint32_t a = row[x] >> 24;
                if (row[x] != first0) uniform = false;
                if (a != 255) all = false;
                if (a != 0) {
                    if (first < 0) first = x;
                    last = x;
                }
            }
            if (first < 0) continue;
            x0 = std::min(x0, first), x1 = std::max(x1, last + 1);
            y0 = std::min(y0, y), y1 = y + 1;
        }
        if (x1 <= x0) x0 = y0 = x1 = y1 = 0;
        opaque = all;
        findCore();
    }
    // A large rectangle of opaque pixels about the middle: copied, not
    // blended (the blend reads the frame too).
    int cx0 = 0, cy0 = 0, cx1 = 0, cy1 = 0;
    void findCore() {
        cx0 = cy0 = cx1 = cy1 = 0;
        if (w < 32 || h < 32) return;
        const int mx = w / 2, my = h / 2;
        auto run = [&](int y, int& l, int& r) {
            const std::uint32_t* row = bits.data() + std::size_t(y) * std::size_t(w);
            if ((row[mx] >> 24) != 255) return false;
            l = mx, r = mx + 1;
            while (l > 0 && (row[l - 1] >> 24) == 255) --l;
            while (r < w && (row[r] >> 24) == 255) ++r;
            return true;
        };
        int l = 0, r = 0;
        if (!run(my, l, r)) return;
        int top = my, bottom = my + 1, bestArea = (r - l), bl = l, br = r, bt = top, bb = bottom;
        // Grow a row at a time on the side that keeps more width.
        for (;;) {
            int lu = 0, ru = 0, ld = 0, rd = 0;
            const bool up = top > 0 && run(top - 1, lu, ru);
            const bool down = bottom < h && run(bottom, ld, rd);
            if (!up && !down) break;
            const int wu = up ? std::min(r, ru) - std::max(l, lu) : -1;
            const int wd = down ? std::min(r, rd) - std::max(l, ld) : -1;
            if (std::max(wu, wd) <= 0) break;
            if (wu >= wd) --top, l = std::max(l, lu), r = std::min(r, ru);
            else ++bottom, l = std::max(l, ld), r = std::min(r, rd);
            const int area = (r - l) * (bottom - top);
            if (area > bestArea) bestArea = area, bl = l, br = r, bt = top, bb = bottom;
        }
        if (bestArea < 32 * 32) return;
        cx0 = bl, cx1 = br, cy0 = bt, cy1 = bb;
    }
    std::vector<std::pair<std::uint32_t, std::unique_ptr<Pic>>> tints;
    // The picture laid over itself N times (keyed by N): a stack of the same
    // translucent picture drawn as one.
    std::vector<std::pair<int, std::unique_ptr<Pic>>> stacks;
    struct View {
        int x, y, w, h;
        pixman_image_t* img;
    };
    std::vector<View> views;

    Pic(int width, int height) : w(width), h(height), bits(std::size_t(width) * std::size_t(height), 0) {
        img = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, bits.data(), w * 4);
    }
    // Over pixels used before (left as they were where there are enough:
    // the caller paints every one).
    Pic(int width, int height, std::vector<std::uint32_t>&& reuse) : w(width), h(height), bits(std::move(reuse)) {
        bits.resize(std::size_t(w) * std::size_t(h));
        img = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, bits.data(), w * 4);
    }
    // Takes the decoded pixels over (no second copy), premultiplied here
    // unless they came so.
    Pic(Image& from, bool premultipliedAlready) : w(from.width), h(from.height), bits(std::move(from.argb)) {
        bits.resize(std::size_t(w) * std::size_t(h));
        if (!premultipliedAlready) premultiplyAll(bits);
        img = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, bits.data(), w * 4);
    }
    // The uniform colour as a pixman source (made at its first painting).
    pixman_image_t* solid = nullptr;
    pixman_image_t* solidFill() {
        if (!solid && uniform && !bits.empty()) {
            const pixman_color_t c = uniformColour();
            solid = pixman_image_create_solid_fill(&c);
        }
        return solid;
    }
    // The one colour of a uniform picture (its pixels must be held).
    pixman_color_t uniformColour() const {
        const std::uint32_t p = bits[0];
        return colourOf((p >> 16) & 255, (p >> 8) & 255, p & 255, p >> 24);
    }

    ~Pic() {
        if (solid) pixman_image_unref(solid);
        dropPixels();
    }
    // An image drawn only through its scaled copies lets its pixels go (the
    // box, core and id stay, so its copies still match); they are decoded
    // again from `source` if a painting needs them.
    std::string source;
    std::uint64_t usedRaster = 0, copiedRaster = 0;  // pixels needed / drawn through a copy
    bool keepPixels = false;                         // needed again once: kept
    bool hasPixels() const { return img != nullptr; }
    void dropPixels() {
        for (View& v : views) pixman_image_unref(v.img);
        views.clear();
        if (img) pixman_image_unref(img);
        img = nullptr;
        std::vector<std::uint32_t>().swap(bits);
    }
    // The same picture's pixels again (premultiplied); false if they differ
    // in size.
    bool takePixels(Image& from) {
        if (img || from.width != w || from.height != h || from.argb.size() < std::size_t(w) * std::size_t(h)) return false;
        bits = std::move(from.argb);
        bits.resize(std::size_t(w) * std::size_t(h));
        if (!from.premultiplied) premultiplyAll(bits);
        img = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, bits.data(), w * 4);
        return img != nullptr;
    }
    Pic(const Pic&) = delete;
    Pic& operator=(const Pic&) = delete;
};

struct PixmanRenderer::Loaded {
    std::string path;
    std::unique_ptr<Pic> pic;  // null: the file would not load
    DecodedShare share;        // what pic takes of the pictures' budget
    std::uint64_t lastRaster = 0;
};

struct PixmanRenderer::Text {
    std::unique_ptr<Pic> pic;  // null: nothing to draw (no font)
    std::uint64_t lastFrame = 0;
};

struct PixmanRenderer::Scaled {
    std::unique_ptr<Pic> pic;  // null until the size was drawn twice in a row
    std::uint64_t lastRaster = 0;
};

constexpr std::size_t kMaxTexts = 256;
constexpr std::size_t kMaxScaledCopies = 512;
constexpr std::size_t kMaxTintsPerImage = 16;
constexpr int kMaxCopySide = 4096;

// The image's pixels taken over (img is left empty).
inline std::unique_ptr<PixmanRenderer::Pic> premultiplied(Image& img) {
    if (img.width <= 0 || img.height <= 0 || img.argb.size() < std::size_t(img.width) * std::size_t(img.height))
        return nullptr;
    auto p = std::make_unique<PixmanRenderer::Pic>(img, img.premultiplied);
    if (!p->img) return nullptr;
    p->measure();
    return p;
}

inline bool isWhite(Color4B c) { return c.r == 255 && c.g == 255 && c.b == 255; }
inline std::uint32_t rgbKey(Color4B c) { return std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b; }

// Clips a box to the picture; false when nothing of it shows.
inline bool clip(float fx0, float fy0, float fx1, float fy1, int w, int h, int& x0, int& y0, int& x1, int& y1) {
    if (!std::isfinite(fx1 - fx0 + fy1 - fy0) || fx1 < 0 || fy1 < 0 || fx0 > float(w) || fy0 > float(h)) return false;
    x0 = std::max(0, int(std::floor(fx0)));
    y0 = std::max(0, int(std::floor(fy0)));
    x1 = std::min(w, int(std::ceil(fx1)));
    y1 = std::min(h, int(std::ceil(fy1)));
    return x1 > x0 && y1 > y0;
}

// An upright stretch's sampling on src (transform, filter, padded edges);
// null puts the image back as views are kept (no transform, nearest, no
// repeat).
inline void setStretch(pixman_image_t* src, const pixman_transform_t* t, bool smooth) {
    pixman_image_set_transform(src, t);
    pixman_image_set_filter(src, t && smooth ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr, 0);
    pixman_image_set_repeat(src, t ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
}

// A thread's means of painting. The renderer's own thread paints with the
// renderer's images; a band's worker with images of its own over the same
// pixels, since a pixman image carries the transform its painting sets
// (and works out its properties on first use).
struct PixmanRenderer::Brush {
    pixman_image_t* target = nullptr;  // the frame
    bool own = false;                  // a worker's: its own images
    std::vector<std::pair<const void*, pixman_image_t*>> mine;  // this painting's, by what they stand for
    pixman_image_t* opacity[256] = {};

    // A worker's image of the frame.
    void paintOwn(std::uint32_t* frame, int w, int h) {
        own = true;
        if (target && (pixman_image_get_data(target) != frame || pixman_image_get_width(target) != w ||
                       pixman_image_get_height(target) != h)) {
            pixman_image_unref(target);
            target = nullptr;
        }
        if (!target) target = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, frame, w * 4);
    }
    pixman_image_t* source(pixman_image_t* img) {
        if (!own || !img) return img;
        for (auto& [of, m] : mine)
            if (of == img) return m;
        pixman_image_t* m = pixman_image_create_bits(PIXMAN_a8r8g8b8, pixman_image_get_width(img),
                                                     pixman_image_get_height(img), pixman_image_get_data(img),
                                                     pixman_image_get_stride(img));
        mine.emplace_back(img, m);
        return m;
    }
    // The opacity mask for `alpha` (the renderer's is `shared`).
    pixman_image_t* mask(pixman_image_t* shared, std::uint8_t alpha) {
        if (!own || !shared) return shared;
        if (!opacity[alpha]) {
            const pixman_color_t c = colourOf(0, 0, 0, alpha);
            opacity[alpha] = pixman_image_create_solid_fill(&c);
        }
        return opacity[alpha];
    }
    // A picture of one colour as a solid source (null when it is not).
    pixman_image_t* solid(Pic& pic) {
        if (!pic.uniform || pic.bits.empty()) return nullptr;
        if (!own) return pic.solidFill();
        for (auto& [of, m] : mine)
            if (of == &pic) return m;
        const pixman_color_t c = pic.uniformColour();
        pixman_image_t* m = pixman_image_create_solid_fill(&c);
        mine.emplace_back(&pic, m);
        return m;
    }
    void endPainting() {
        for (auto& [of, m] : mine) pixman_image_unref(m);
        mine.clear();
    }
    Brush() = default;
    Brush(const Brush&) = delete;
    Brush& operator=(const Brush&) = delete;
    ~Brush() {
        endPainting();
        for (pixman_image_t* m : opacity)
            if (m) pixman_image_unref(m);
        if (own && target) pixman_image_unref(target);
    }
};

// A copy with every colour channel multiplied by the tint (alpha kept).
PixmanRenderer::Pic* tinted(PixmanRenderer::Pic& pic, Color4B c);

}  // namespace reef
