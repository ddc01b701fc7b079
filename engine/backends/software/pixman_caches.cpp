// The renderer's caches: images, texts, sub-rectangle views, opacity masks,
// tinted and scaled copies, and their bounds.
#include "engine/backends/software/pixman_pic.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/platform/interrupt.h"
#include "engine/platform/log.h"
#include "engine/resources/texture_cache.h"
#include "engine/scene/label.h"
#include "engine/text/text_raster.h"

namespace reef {

std::size_t PixmanRenderer::ScaledKeyHash::operator()(const ScaledKey& k) const {
    std::size_t h = std::hash<std::uint64_t>{}(k.pic);
    for (int v : {k.sx, k.sy, k.sw, k.sh, k.w, k.h, k.m[0], k.m[1], k.m[2], k.m[3], k.m[4], k.m[5], int(k.smooth)})
        h = h * 1000003u ^ std::size_t(v);
    return h;
}

PixmanRenderer::Pic* PixmanRenderer::imageOf(const Texture& ct) {
    // Pixels the cache kept (a window decodes at load) are taken over.
    Texture& t = const_cast<Texture&>(ct);
    auto [it, fresh] = images_.try_emplace(&ct);
    Loaded* l = it->second.get();
    if (!fresh && l->path == t.path) return l->pic.get();
    if (!l) {
        it->second = std::make_unique<Loaded>();
        l = it->second.get();
    }
    l->path = t.path;
    if (l->pic) dropCopiesOf(l->pic.get());
    l->pic.reset();
    l->share.giveBack();
    if (t.pixels && !t.pixels->argb.empty()) {
        l->pic = premultiplied(*t.pixels);
        t.pixels.reset();
        l->share = std::move(t.share);
        return l->pic.get();
    }
    Image img;
    std::string problem = "no image decoder";
    ImageDecoder* dec = imageDecoder();
    int w = 0, h = 0;
    // Pictures decoded here count against the budget of all of them (the
    // refusal is logged there).
    const std::uint64_t bytes = std::uint64_t(t.width) * std::uint64_t(t.height) * 4;
    // A run being stopped decodes nothing more, and says nothing of it.
    bool refused = interruptRequested();
    const bool wanted = !refused && !t.path.empty() && dec;
    if (wanted && !TextureCache::reserveDecoded(bytes, t.name, l->share)) {
        refused = true;
    } else if (wanted && dec->read(t.path, w, h, &img, problem)) {
        const std::uint64_t got = std::uint64_t(w) * std::uint64_t(h) * 4;
        refused = got > bytes && !TextureCache::reserveDecoded(got - bytes, t.name, l->share);
        if (!refused) l->pic = premultiplied(img);
        if (!l->pic) problem = "no pixels";
    }
    if (!l->pic) l->share.giveBack();
    if (!l->pic && !refused && !interruptRequested()) {
        if (log::once("cannot draw " + t.path)) log::printf("engine", "cannot draw %s: %s", t.name.c_str(), problem.c_str());
    }
    return l->pic.get();
}

PixmanRenderer::Pic* PixmanRenderer::textOf(const Label& l) {
    std::string key = textKey(l);
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        auto t = std::make_unique<Text>();
        Image img;
        if (TextRasteriser* r = textRasteriser(); r && r->render(l, img)) t->pic = premultiplied(img);
        if (t->pic) t->pic->smooth = false;
        it = texts_.emplace(std::move(key), std::move(t)).first;
    }
    it->second->lastFrame = frames_;
    return it->second->pic.get();
}

pixman_image_t* PixmanRenderer::view(Pic& pic, int sx, int sy, int sw, int sh) {
    if (sx == 0 && sy == 0 && sw == pic.w && sh == pic.h) return pic.img;
    for (const Pic::View& v : pic.views)
        if (v.x == sx && v.y == sy && v.w == sw && v.h == sh) return v.img;
    // A part of the image as an image of its own, so nothing beyond its
    // edges is sampled.
    sx = std::clamp(sx, 0, pic.w);
    sy = std::clamp(sy, 0, pic.h);
    const int w = std::clamp(sw, 0, pic.w - sx), h = std::clamp(sh, 0, pic.h - sy);
    if (w == 0 || h == 0) return nullptr;
    pixman_image_t* img = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h,
                                                   pic.bits.data() + std::size_t(sy) * std::size_t(pic.w) + std::size_t(sx),
                                                   pic.w * 4);
    if (img) pic.views.push_back({sx, sy, sw, sh, img});
    return img;
}

pixman_image_t* PixmanRenderer::opacityMask(std::uint8_t alpha) {
    if (alpha == 255) return nullptr;
    if (!opacity_[alpha]) {
        const pixman_color_t c = colourOf(0, 0, 0, alpha);
        opacity_[alpha] = pixman_image_create_solid_fill(&c);
    }
    return opacity_[alpha];
}

// A copy with every colour channel multiplied by the tint (alpha kept).
PixmanRenderer::Pic* tinted(PixmanRenderer::Pic& pic, Color4B c) {
    const std::uint32_t key = rgbKey(c);
    for (auto& [k, p] : pic.tints)
        if (k == key) return p.get();
    auto copy = std::make_unique<PixmanRenderer::Pic>(pic.w, pic.h);
    if (!copy->img) return nullptr;
    auto mul = [](std::uint32_t v, std::uint32_t m) { return (v * m + 127) / 255; };
    std::transform(pic.bits.begin(), pic.bits.end(), copy->bits.begin(), [&](std::uint32_t p) {
        return (p & 0xff000000u) | mul((p >> 16) & 255, c.r) << 16 | mul((p >> 8) & 255, c.g) << 8 | mul(p & 255, c.b);
    });
    copy->x0 = pic.x0, copy->y0 = pic.y0, copy->x1 = pic.x1, copy->y1 = pic.y1;
    copy->cx0 = pic.cx0, copy->cy0 = pic.cy0, copy->cx1 = pic.cx1, copy->cy1 = pic.cy1;
    copy->opaque = pic.opaque;
    pic.tints.emplace_back(key, std::move(copy));
    return pic.tints.back().second.get();
}

PixmanRenderer::Pic* PixmanRenderer::scaledCopy(Pic& shown, const Drawn& d, int w, int h) {
    if (w <= 0 || h <= 0 || w > kMaxCopySide || h > kMaxCopySide) return nullptr;
    const pixman_transform_t& t = d.t;
    const ScaledKey key{shown.id, d.sx, d.sy, d.sw, d.sh, w, h,
                        {t.matrix[0][0], t.matrix[0][1], t.matrix[0][2], t.matrix[1][0], t.matrix[1][1], t.matrix[1][2]},
                        d.smooth};
    auto [it, fresh] = scaled_.try_emplace(key);
    if (fresh) it->second = std::make_unique<Scaled>();
    Scaled& s = *it->second;
    const bool seenLastTime = !fresh && s.lastRaster + 1 == rasters_;
    s.lastRaster = rasters_;
    if (s.pic) return s.pic.get();
    // A size seen once is likely a pulse passing through: drawn directly. A
    // picture painted only for a screenshot has no last time.
    if ((everyFrame_ && !seenLastTime) || scaled_.size() > kMaxScaledCopies) return nullptr;
    // A part stretched to ever new sizes (a slow pulse stays two frames at
    // some sizes) would make a copy every few frames: drawn directly a while.
    constexpr std::uint64_t kChurnWindow = 120;
    constexpr int kCopiesInWindow = 3;
    Churn& churn = churn_[ScaledKey{shown.id, d.sx, d.sy, d.sw, d.sh, 0, 0, {}, false}];
    if (churn.since + kChurnWindow < rasters_) churn = {rasters_, 0};
    if (everyFrame_ && churn.made >= kCopiesInWindow) return nullptr;
    ++churn.made;
    auto copy = std::make_unique<Pic>(w, h);
    if (!copy->img) return nullptr;
    setStretch(d.src, &t, d.smooth);
    pixman_image_composite32(PIXMAN_OP_SRC, d.src, nullptr, copy->img, 0, 0, 0, 0, 0, 0, w, h);
    setStretch(d.src, nullptr, false);
    copy->measure();
    s.pic = std::move(copy);
    return s.pic.get();
}

void PixmanRenderer::dropCopiesOf(const Pic* pic) {
    if (!pic) return;
    // Copies of the picture and of its tinted copies.
    auto of = [pic](std::uint64_t id) {
        if (id == pic->id) return true;
        for (const auto& [k, t] : pic->tints)
            if (t->id == id) return true;
        return false;
    };
    std::erase_if(scaled_, [&](const auto& e) { return of(e.first.pic); });
    std::erase_if(churn_, [&](const auto& e) { return of(e.first.pic); });
}

// Copies and views past their bounds go, between paintings only: the
// painting in progress may still use any of them.
static void trim(PixmanRenderer::Pic& pic) {
    constexpr std::size_t kMaxViews = 32;
    if (pic.views.size() > kMaxViews) {
        for (auto& v : pic.views) pixman_image_unref(v.img);
        pic.views.clear();
    }
    if (pic.tints.size() > kMaxTintsPerImage) pic.tints.clear();
    for (auto& [k, t] : pic.tints) trim(*t);
}

void PixmanRenderer::trimCaches() {
    for (auto& [t, l] : images_)
        if (l->pic) trim(*l->pic);
    for (auto& [k, t] : texts_)
        if (t->pic) trim(*t->pic);
    for (auto& [k, c] : scaled_)
        if (c->pic) trim(*c->pic);
}

}  // namespace reef
