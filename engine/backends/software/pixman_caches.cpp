// The renderer's caches: images, texts, sub-rectangle views, opacity masks,
// tinted, scaled and stacked copies, and their bounds.
#include "engine/backends/software/pixman_pic.h"

#include <pixman.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_set>

#include "engine/platform/interrupt.h"
#include "engine/platform/log.h"
#include "engine/resources/image_preparer.h"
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
    auto [it, fresh] = images_.try_emplace(&ct);
    if (!it->second) it->second = std::make_unique<Loaded>();
    Loaded& l = *it->second;
    l.lastRaster = rasters_;
    if (fresh || l.path != ct.path) {
        load(const_cast<Texture&>(ct), &l);
        if (l.pic) {
            l.pic->source = l.path;
            ImagePreparer::get().holding(l.path, true);
        }
    }
    return l.pic.get();
}

bool PixmanRenderer::pixelsReady(Pic& pic) {
    pic.usedRaster = rasters_;
    if (pic.hasPixels()) return true;
    if (pic.source.empty()) return false;
    // Decoded again as it first was (its share of the budget was kept).
    std::optional<Image> img = ImagePreparer::get().take(pic.source);
    if (!img) {
        img.emplace();
        int w = 0, h = 0;
        std::string problem;
        ImageDecoder* dec = imageDecoder();
        if (!dec || !dec->read(pic.source, w, h, &*img, problem)) img.reset();
    }
    // Needed again after they went (a sway, a tap's bounce): kept from now on.
    pic.keepPixels = true;
    if (img && pic.takePixels(*img)) return true;
    if (log::once("cannot draw " + pic.source)) log::printf("engine", "image unreadable: %s (decoded again, it differs)", pic.source.c_str());
    return false;
}

void PixmanRenderer::shownThroughCopy(Pic& shown, const Pic& copy) const {
    // Only a smaller copy stands for the pixels: a larger picture (a big
    // window) holds fewer copies under their bound and would decode again.
    if (std::size_t(copy.w) * std::size_t(copy.h) < std::size_t(shown.w) * std::size_t(shown.h)) shown.copiedRaster = rasters_;
}

void PixmanRenderer::dropPixelsDrawnThroughCopies() {
    // A few paintings after the pixels were last needed (a copy is made on
    // an image's second drawing at a size).
    // Small ones stay: they are cheap to keep, and decoding them again
    // would cost more often (a button's pulse).
    constexpr std::uint64_t kKeepPixels = 3;
    constexpr std::size_t kSmallPixels = 256 * 256;
    for (auto& [t, l] : images_) {
        Pic* p = l->pic.get();
        if (p && p->hasPixels() && p->bits.size() >= kSmallPixels && p->copiedRaster == rasters_ &&
            p->usedRaster + kKeepPixels < rasters_ && !p->keepPixels && p->tints.empty() && p->stacks.empty())
            p->dropPixels();
    }
}

std::size_t PixmanRenderer::imagePixelBytes() const {
    std::size_t bytes = 0;
    for (const auto& [t, l] : images_)
        if (l->pic) bytes += l->pic->bits.size() * 4;
    return bytes;
}

void PixmanRenderer::forgetBareImages() {
    // Without pixels or copies an image holds nothing: it goes, so that the
    // preparer may decode it ahead again.
    std::unordered_set<std::uint64_t> copied;
    for (const auto& [k, c] : scaled_)
        if (c->pic) copied.insert(k.pic);
    std::erase_if(images_, [&](const auto& e) {
        const Pic* p = e.second->pic.get();
        if (!p || p->hasPixels() || copied.count(p->id)) return false;
        ImagePreparer::get().holding(e.second->path, false);
        return true;
    });
}

void PixmanRenderer::screenChanged() {
    changedAt_ = rasters_;
    evictAt_ = rasters_ + kKeepAfterChange;
}

void PixmanRenderer::dropImagesUnusedSince(std::uint64_t raster) {
    // Over the budget, the largest images go first (backgrounds; the small
    // parts screens share stay); those the new screen drew stay whatever
    // they cost.
    std::vector<std::pair<std::size_t, const Texture*>> idle;
    std::size_t bytes = 0;
    for (const auto& [t, l] : images_) {
        const std::size_t size = l->pic ? l->pic->bits.size() * 4 : 0;
        bytes += size;
        // What the next screens may show stays too.
        if (l->lastRaster <= raster && !ImagePreparer::get().wanted(l->path)) idle.emplace_back(size, t);
    }
    std::sort(idle.begin(), idle.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [last, t] : idle) {
        if (bytes <= kMaxIdleImageBytes) break;
        auto it = images_.find(t);
        if (const Pic* pic = it->second->pic.get()) {
            bytes -= pic->bits.size() * 4;
            ImagePreparer::get().holding(it->second->path, false);
            dropCopiesOf(pic);
        }
        images_.erase(it);
    }
}

void PixmanRenderer::load(Texture& t, Loaded* l) {
    // Pixels the cache kept (the GPU path decodes at load) are taken over.
    l->path = t.path;
    if (l->pic) dropCopiesOf(l->pic.get());
    l->pic.reset();
    l->share.giveBack();
    if (t.pixels && !t.pixels->argb.empty()) {
        l->pic = premultiplied(*t.pixels);
        t.pixels.reset();
        l->share = std::move(t.share);
        return;
    }
    // Decoded ahead on the preparer's worker where it was asked for; it
    // counts against the pictures' budget once it is ours.
    if (std::optional<Image> ready = ImagePreparer::get().take(t.path)) {
        const std::uint64_t got = std::uint64_t(ready->width) * std::uint64_t(ready->height) * 4;
        if (!TextureCache::reserveDecoded(got, t.name, l->share)) return;
        l->pic = premultiplied(*ready);
        if (l->pic) return;
        l->share.giveBack();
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
        // Worded as the header check words it, so one line names a bad picture
        // however it was reached.
        if (log::once("cannot draw " + t.path)) log::printf("engine", "image unreadable: %s (%s)", t.name.c_str(), problem.c_str());
    }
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
    copy->uniform = pic.uniform;
    copy->x0 = pic.x0, copy->y0 = pic.y0, copy->x1 = pic.x1, copy->y1 = pic.y1;
    copy->cx0 = pic.cx0, copy->cy0 = pic.cy0, copy->cx1 = pic.cx1, copy->cy1 = pic.cy1;
    copy->opaque = pic.opaque;
    pic.tints.emplace_back(key, std::move(copy));
    return pic.tints.back().second.get();
}

namespace {
// Along one axis of an upright stretch (source pixel at scale * (i + 0.5) +
// offset, 16.16, over n source pixels from `from`): the pixels [c0, c1) whose
// samples may reach the source's [s0, s1), and [k0, k1) those whose samples
// all lie in [o0, o1). A sample reads its filter's two neighbours; a pixel
// more each side covers rounding; the edges are padded.
struct Span {
    int c0 = 0, c1 = 0, k0 = 0, k1 = 0;
};
Span spanOf(pixman_fixed_t scale, pixman_fixed_t offset, int m, int from, int n, int s0, int s1, int o0, int o1) {
    Span sp{m, 0, m, 0};
    for (int i = 0; i < m; ++i) {
        const double x = (double(scale) * (i + 0.5) + double(offset)) / 65536.0;
        const int f = int(std::floor(x - 0.5));
        const int lo = from + std::clamp(f - 1, 0, n - 1), hi = from + std::clamp(f + 2, 0, n - 1);
        if (hi >= s0 && lo < s1) sp.c0 = std::min(sp.c0, i), sp.c1 = i + 1;
        if (lo >= o0 && hi < o1) sp.k0 = std::min(sp.k0, i), sp.k1 = i + 1;
    }
    return sp;
}

// What a stretched copy holds, from its source and the stretch alone (a
// scan of the copy costs more than making it): its content box, its
// opaque core and whether it is all opaque. The box may be a little large
// (clear pixels blended change nothing); the core is surely opaque.
void measureStretch(PixmanRenderer::Pic& copy, const PixmanRenderer::Pic& src, int sx, int sy, int sw, int sh,
                    const pixman_transform_t& t) {
    sx = std::clamp(sx, 0, src.w), sy = std::clamp(sy, 0, src.h);
    sw = std::clamp(sw, 0, src.w - sx), sh = std::clamp(sh, 0, src.h - sy);
    const bool core = src.opaque || src.cx1 > src.cx0;
    const int ox0 = src.opaque ? 0 : src.cx0, ox1 = src.opaque ? src.w : src.cx1;
    const int oy0 = src.opaque ? 0 : src.cy0, oy1 = src.opaque ? src.h : src.cy1;
    const Span u = spanOf(t.matrix[0][0], t.matrix[0][2], copy.w, sx, sw, src.x0, src.x1, ox0, core ? ox1 : ox0);
    const Span v = spanOf(t.matrix[1][1], t.matrix[1][2], copy.h, sy, sh, src.y0, src.y1, oy0, core ? oy1 : oy0);
    copy.x0 = copy.y0 = copy.x1 = copy.y1 = 0;
    copy.cx0 = copy.cy0 = copy.cx1 = copy.cy1 = 0;
    copy.opaque = false;
    copy.uniform = src.uniform;
    if (u.c1 <= u.c0 || v.c1 <= v.c0) return;
    copy.x0 = u.c0, copy.x1 = u.c1, copy.y0 = v.c0, copy.y1 = v.c1;
    if (u.k1 <= u.k0 || v.k1 <= v.k0) return;
    copy.opaque = u.k0 == 0 && u.k1 == copy.w && v.k0 == 0 && v.k1 == copy.h;
    if (copy.w < 32 || copy.h < 32 || (u.k1 - u.k0) * (v.k1 - v.k0) < 32 * 32) return;
    copy.cx0 = u.k0, copy.cx1 = u.k1, copy.cy0 = v.k0, copy.cy1 = v.k1;
}
}  // namespace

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
    if (s.pic) {
        shownThroughCopy(shown, *s.pic);
        return s.pic.get();
    }
    // A size seen once is likely a pulse passing through: drawn directly. A
    // picture painted only for a screenshot has no last time.
    // The bound counts copies, not the sizes seen once (a pulse leaves one
    // a frame): those would keep every other image from its copy.
    if ((everyFrame_ && !seenLastTime) || scaledCopies_ >= kMaxScaledCopies) return nullptr;
    // A part stretched to ever new sizes (a slow pulse stays two frames at
    // some sizes) would make a copy every few frames: drawn directly a while.
    constexpr std::uint64_t kChurnWindow = 120;
    constexpr int kCopiesInWindow = 3;
    Churn& churn = churn_[ScaledKey{shown.id, d.sx, d.sy, d.sw, d.sh, 0, 0, {}, false}];
    if (churn.since + kChurnWindow < rasters_) churn = {rasters_, 0};
    if (everyFrame_ && churn.made >= kCopiesInWindow) return nullptr;
    // A new screen would make all its copies in one painting: past half a
    // picture's pixels the rest wait for the next ones, drawn directly
    // meanwhile (the same pixels), and one copy a painting is always made.
    const std::size_t pixels = std::size_t(w) * std::size_t(h);
    if (everyFrame_ && copiedPixels_ > 0 && copiedPixels_ + pixels > std::size_t(width_) * std::size_t(height_) / 2)
        return nullptr;
    ++churn.made;
    // A part drawn at a new size (a sway, a pulse) keeps only the copies
    // drawn lately: the sizes it passed through do not fill the bound.
    if (churn.made > 1)
        std::erase_if(scaled_, [&](const auto& e) {
            const ScaledKey& k = e.first;
            if (k.pic != key.pic || k.sx != key.sx || k.sy != key.sy || k.sw != key.sw || k.sh != key.sh || k == key ||
                e.second->lastRaster + 1 >= rasters_)
                return false;
            if (e.second->pic) scaledBytes_ -= e.second->pic->bits.size() * 4, --scaledCopies_;
            return true;
        });
    // Past the bound on their bytes, the copies drawn longest ago go first
    // (all at once would make the ones still in use again and again); only
    // a frame whose own copies fill it draws directly.
    const std::size_t bytes = std::size_t(w) * std::size_t(h) * 4;
    if (scaledBytes_ + bytes > maxScaledBytes()) dropOldCopies(maxScaledBytes() - std::min(bytes, maxScaledBytes()));
    if (scaledBytes_ + bytes > maxScaledBytes()) return nullptr;
    pixman_image_t* src = pixelsReady(shown) ? view(shown, d.sx, d.sy, d.sw, d.sh) : nullptr;
    if (!src) return nullptr;
    auto copy = std::make_unique<Pic>(w, h, takeSpare(pixels));
    if (!copy->img) return nullptr;
    scaledBytes_ += bytes;
    copiedPixels_ += pixels;
    ++scaledCopies_;
    stretchInBands(src, t, d.smooth, *copy);
    measureStretch(*copy, shown, d.sx, d.sy, d.sw, d.sh, t);
    s.pic = std::move(copy);
    shownThroughCopy(shown, *s.pic);
    return s.pic.get();
}

void PixmanRenderer::dropOldCopies(std::size_t keep) {
    countScaledBytes();
    std::vector<std::pair<std::uint64_t, ScaledKey>> old;
    for (const auto& [k, c] : scaled_)
        if (c->pic && c->lastRaster < rasters_) old.emplace_back(c->lastRaster, k);
    std::sort(old.begin(), old.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [last, k] : old) {
        if (scaledBytes_ <= keep) break;
        auto it = scaled_.find(k);
        scaledBytes_ -= it->second->pic->bits.size() * 4;
        --scaledCopies_;
        keepSpare(std::move(it->second->pic->bits));
        scaled_.erase(it);
    }
}

void PixmanRenderer::keepSpare(std::vector<std::uint32_t>&& bits) {
    // Two full pictures at most, the newest kept.
    const std::size_t most = 2 * std::size_t(width_) * std::size_t(height_);
    std::size_t kept = bits.size();
    spare_.insert(spare_.begin(), std::move(bits));
    for (std::size_t i = 1; i < spare_.size(); ++i) {
        kept += spare_[i].size();
        if (kept > most) {
            spare_.resize(i);
            break;
        }
    }
}

std::vector<std::uint32_t> PixmanRenderer::takeSpare(std::size_t pixels) {
    // One of about the size (a larger one would hold memory the bound on
    // copies does not count); its old pixels are all painted over.
    for (auto it = spare_.begin(); it != spare_.end(); ++it)
        if (it->size() >= pixels && it->capacity() <= pixels + pixels / 4) {
            std::vector<std::uint32_t> bits = std::move(*it);
            spare_.erase(it);
            return bits;
        }
    return {};
}

void PixmanRenderer::countScaledBytes() {
    scaledBytes_ = scaledCopies_ = 0;
    for (const auto& [k, c] : scaled_)
        if (c->pic) scaledBytes_ += c->pic->bits.size() * 4, ++scaledCopies_;
}

PixmanRenderer::Pic* PixmanRenderer::stackOf(Pic& pic, int times) {
    for (auto& [n, p] : pic.stacks)
        if (n == times) return p.get();
    auto copy = std::make_unique<Pic>(pic.w, pic.h);
    if (!copy->img) return nullptr;
    // Laid over itself n times, a premultiplied pixel of alpha a grows by
    // 1 + q + ... + q^(n-1), q = 1 - a: every channel, rounded once.
    std::array<float, 256> grow{};
    for (int a = 0; a < 256; ++a) {
        const double q = 1.0 - a / 255.0;
        grow[std::size_t(a)] = a == 0 ? 0.0f : float((1.0 - std::pow(q, times)) / (1.0 - q));
    }
    auto stacked = [&](std::uint32_t p) {
        const float g = grow[p >> 24];
        auto ch = [&](int shift) { return std::min(255u, std::uint32_t(float((p >> shift) & 255) * g + 0.5f)) << shift; };
        return ch(24) | ch(16) | ch(8) | ch(0);
    };
    copy->smooth = pic.smooth;
    if (pic.uniform && !pic.bits.empty()) {
        // One colour (a dim): one pixel worked out, the same box.
        std::fill(copy->bits.begin(), copy->bits.end(), stacked(pic.bits[0]));
        copy->uniform = true;
        copy->opaque = pic.opaque || (copy->bits[0] >> 24) == 255;
        copy->x0 = pic.x0, copy->y0 = pic.y0, copy->x1 = pic.x1, copy->y1 = pic.y1;
        if (copy->opaque && !pic.opaque) copy->findCore();
        else copy->cx0 = pic.cx0, copy->cy0 = pic.cy0, copy->cx1 = pic.cx1, copy->cy1 = pic.cy1;
    } else {
        std::transform(pic.bits.begin(), pic.bits.end(), copy->bits.begin(), stacked);
        copy->measure();
    }
    pic.stacks.emplace_back(times, std::move(copy));
    return pic.stacks.back().second.get();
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
    countScaledBytes();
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
    constexpr std::size_t kMaxStacks = 4;
    if (pic.stacks.size() > kMaxStacks) pic.stacks.clear();
    for (auto& [k, t] : pic.tints) trim(*t);
    for (auto& [n, s] : pic.stacks) trim(*s);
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
