#include "engine/backends/software/pixman_renderer.h"

#include <pixman.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <set>

#include "engine/backends/software/png_writer.h"
#include "engine/backends/software/turned_blend.h"
#include "engine/director/director.h"
#include "engine/director/glview.h"
#include "engine/platform/log.h"
#include "engine/render/quad_corners.h"
#include "engine/resources/image_decoder.h"
#include "engine/resources/image_preparer.h"
#include "engine/resources/premultiply.h"
#include "engine/resources/texture_cache.h"
#include "engine/scene/label.h"
#include "engine/text/text_raster.h"

namespace reef {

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
    void measure() {
        x0 = w, y0 = h, x1 = y1 = 0;
        bool all = true;
        for (int y = 0; y < h; ++y) {
            const std::uint32_t* row = bits.data() + std::size_t(y) * std::size_t(w);
            int first = -1, last = -1;
            for (int x = 0; x < w; ++x) {
                const std::uint32_t a = row[x] >> 24;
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
    // Takes the decoded pixels over (no second copy), premultiplied here
    // unless they came so.
    Pic(Image& from, bool premultipliedAlready) : w(from.width), h(from.height), bits(std::move(from.argb)) {
        bits.resize(std::size_t(w) * std::size_t(h));
        if (!premultipliedAlready) premultiplyAll(bits);
        img = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, bits.data(), w * 4);
    }
    ~Pic() {
        for (View& v : views) pixman_image_unref(v.img);
        if (img) pixman_image_unref(img);
    }
    Pic(const Pic&) = delete;
    Pic& operator=(const Pic&) = delete;
};

struct PixmanRenderer::Loaded {
    std::string path;
    std::unique_ptr<Pic> pic;  // null: the file would not load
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

namespace {
constexpr std::size_t kMaxTexts = 256;
constexpr std::size_t kMaxScaledCopies = 512;
constexpr std::size_t kMaxTintsPerImage = 16;
constexpr int kMaxCopySide = 4096;

std::unique_ptr<PixmanRenderer::Pic> premultiplied(Image& img) {
    if (img.width <= 0 || img.height <= 0 || img.argb.size() < std::size_t(img.width) * std::size_t(img.height))
        return nullptr;
    auto p = std::make_unique<PixmanRenderer::Pic>(img, img.premultiplied);
    if (!p->img) return nullptr;
    p->measure();
    return p;
}

pixman_color_t colourOf(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    // 8 to 16 bits a channel.
    return {std::uint16_t(r * 257), std::uint16_t(g * 257), std::uint16_t(b * 257), std::uint16_t(a * 257)};
}

bool isWhite(Color4B c) { return c.r == 255 && c.g == 255 && c.b == 255; }
std::uint32_t rgbKey(Color4B c) { return std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b; }

// Clips a box to the picture; false when nothing of it shows.
bool clip(float fx0, float fy0, float fx1, float fy1, int w, int h, int& x0, int& y0, int& x1, int& y1) {
    if (!std::isfinite(fx1 - fx0 + fy1 - fy0) || fx1 < 0 || fy1 < 0 || fx0 > float(w) || fy0 > float(h)) return false;
    x0 = std::max(0, int(std::floor(fx0)));
    y0 = std::max(0, int(std::floor(fy0)));
    x1 = std::min(w, int(std::ceil(fx1)));
    y1 = std::min(h, int(std::ceil(fy1)));
    return x1 > x0 && y1 > y0;
}
}  // namespace

std::size_t PixmanRenderer::ScaledKeyHash::operator()(const ScaledKey& k) const {
    std::size_t h = std::hash<const void*>{}(k.pic);
    for (int v : {k.sx, k.sy, k.sw, k.sh, k.w, k.h, k.flip}) h = h * 1000003u ^ std::size_t(v);
    return h;
}

PixmanRenderer::PixmanRenderer(int width, int height) {
    if (width <= 0 || height <= 0) width = 1024, height = 768;
    resize(width, height);
    white_ = std::make_unique<Pic>(1, 1);
    white_->bits[0] = 0xffffffffu;
    white_->measure();
}

PixmanRenderer::~PixmanRenderer() {
    scaled_.clear();
    texts_.clear();
    images_.clear();
    white_.reset();
    for (pixman_image_t*& m : opacity_)
        if (m) pixman_image_unref(m);
    if (target_) pixman_image_unref(target_);
}

void PixmanRenderer::resize(int width, int height) {
    if (width <= 0 || height <= 0 || (width == width_ && height == height_ && target_)) return;
    if (target_) pixman_image_unref(target_);
    width_ = width;
    height_ = height;
    frame_.assign(std::size_t(width) * std::size_t(height), 0xff000000u);
    fullDamage_ = true;
    target_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, frame_.data(), width * 4);
}

Vec2 PixmanRenderer::toPixels(Vec2 p) const {
    return {p.x * float(width_) / design_.width, (design_.height - p.y) * float(height_) / design_.height};
}

void PixmanRenderer::beginFrame() {
    if (Director* d = Director::peek())
        if (GLView* v = d->getOpenGLView(); v && v->hasDesignResolution()) design_ = v->getDesignResolutionSize();
    commands_.clear();
    ++frames_;
    // Texts not drawn lately go when there are too many.
    if (texts_.size() > kMaxTexts)
        std::erase_if(texts_, [this](const auto& e) {
            if (e.second->lastFrame + 1 >= frames_) return false;
            dropCopiesOf(e.second->pic.get());
            return true;
        });
}

void PixmanRenderer::record(Kind kind, const Texture* tex, Pic* pic, const Vec2 corners[4], int sx, int sy, int sw,
                            int sh, bool flipX, Color4B colour) {
    Command& c = commands_.emplace_back();
    c.kind = kind;
    c.tex = tex;
    c.pic = pic;
    for (int i = 0; i < 4; ++i) c.px[i] = toPixels(corners[i]);
    c.sx = sx, c.sy = sy, c.sw = sw, c.sh = sh;
    c.flipX = flipX;
    c.colour = colour;
}

void PixmanRenderer::drawQuad(const Texture& tex, const Rect& src, const Rect& dst, const Affine& world,
                              Color4B colour, bool flipX) {
    if (!tex.ok || tex.width <= 0 || tex.height <= 0 || colour.a == 0) return;
    Vec2 corners[4];
    quadCorners(dst, world, corners);
    record(Kind::Quad, &tex, nullptr, corners, int(std::lround(src.minX())), int(std::lround(src.minY())),
           int(std::lround(src.size.width)), int(std::lround(src.size.height)), flipX, colour);
}

void PixmanRenderer::drawParticles(const Texture* tex, const ParticleQuad* quads, std::size_t n, const Affine& world) {
    if (!quads || n == 0) return;
    const Texture* image = tex && tex->ok ? tex : nullptr;
    for (std::size_t i = 0; i < n; ++i) {
        const ParticleQuad& q = quads[i];
        if (q.colour.a == 0 || !(q.size > 0)) continue;
        Vec2 corners[4];
        particleCorners(q, world, corners);
        record(Kind::Particle, image, nullptr, corners, 0, 0, image ? image->width : 1, image ? image->height : 1,
               false, q.colour);
    }
}

void PixmanRenderer::drawLabel(const Label& label, const Affine& world) {
    if (label.getOpacity() == 0) return;
    Pic* pic = textOf(label);
    if (!pic) return;
    Vec2 corners[4];
    quadCorners(textPlacement(label, float(pic->w), float(pic->h)), world, corners);
    const Color3B c = label.getColor();
    record(Kind::Quad, nullptr, pic, corners, 0, 0, pic->w, pic->h, false, {c.r, c.g, c.b, label.getOpacity()});
}

void PixmanRenderer::fillScreen(Color4B colour) {
    if (colour.a == 0) return;
    Command& c = commands_.emplace_back();
    c.kind = Kind::Fill;
    c.colour = colour;
}

void PixmanRenderer::endFrame() {
    if (!everyFrame_) return;
    rasterise();
    if (present_) present_(frame_.data(), width_, height_, width_ * 4);
}

bool PixmanRenderer::saveScreenshot(const std::string& path) {
    rasterise();
    std::string problem;
    if (writeRgbPng(path, frame_.data(), width_, height_, width_ * 4, problem)) return true;
    log::printf("engine", "cannot save %s: %s", path.c_str(), problem.c_str());
    return false;
}

PixmanRenderer::Pic* PixmanRenderer::imageOf(const Texture& ct) {
    auto [it, fresh] = images_.try_emplace(&ct);
    if (!it->second) it->second = std::make_unique<Loaded>();
    Loaded& l = *it->second;
    l.lastRaster = rasters_;
    if (fresh || l.path != ct.path) {
        load(const_cast<Texture&>(ct), &l);
        if (l.pic) ImagePreparer::get().holding(l.path, true);
    }
    return l.pic.get();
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
    if (t.pixels && !t.pixels->argb.empty()) {
        l->pic = premultiplied(*t.pixels);
        t.pixels.reset();
        return;
    }
    // Decoded ahead on the preparer's worker where it was asked for.
    if (std::optional<Image> ready = ImagePreparer::get().take(t.path)) {
        l->pic = premultiplied(*ready);
        if (l->pic) return;
    }
    Image img;
    std::string problem = "no image decoder";
    ImageDecoder* dec = imageDecoder();
    int w = 0, h = 0;
    if (!t.path.empty() && dec && dec->read(t.path, w, h, &img, problem)) {
        l->pic = premultiplied(img);
        if (!l->pic) problem = "no pixels";
    }
    if (!l->pic) {
        static std::set<std::string> complained;
        if (complained.insert(t.path).second) log::printf("engine", "cannot draw %s: %s", t.name.c_str(), problem.c_str());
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
static PixmanRenderer::Pic* tinted(PixmanRenderer::Pic& pic, Color4B c) {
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

PixmanRenderer::Pic* PixmanRenderer::scaledCopy(Pic& pic, int sx, int sy, int sw, int sh, int w, int h, int flip) {
    if (w > kMaxCopySide || h > kMaxCopySide) return nullptr;
    auto [it, fresh] = scaled_.try_emplace(ScaledKey{&pic, sx, sy, sw, sh, w, h, flip});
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
    Churn& churn = churn_[ScaledKey{&pic, sx, sy, sw, sh, 0, 0, 0}];
    if (churn.since + kChurnWindow < rasters_) churn = {rasters_, 0};
    if (everyFrame_ && churn.made >= kCopiesInWindow) return nullptr;
    ++churn.made;
    // Past the bound on their bytes, the copies this frame does not draw
    // go first; only a frame whose own copies fill it draws directly.
    const std::size_t bytes = std::size_t(w) * std::size_t(h) * 4;
    if (scaledBytes_ + bytes > maxScaledBytes()) {
        std::erase_if(scaled_, [this](const auto& e) { return e.second->lastRaster < rasters_; });
        scaledBytes_ = 0;
        for (const auto& [k, c] : scaled_)
            if (c->pic) scaledBytes_ += c->pic->bits.size() * 4;
    }
    if (scaledBytes_ + bytes > maxScaledBytes()) return nullptr;
    pixman_image_t* src = view(pic, sx, sy, sw, sh);
    if (!src) return nullptr;
    scaledBytes_ += bytes;
    auto copy = std::make_unique<Pic>(w, h);
    if (!copy->img) return nullptr;
    const bool fx = flip & 1, fy = flip & 2;
    pixman_f_transform ft;
    pixman_f_transform_init_identity(&ft);
    const double kx = double(sw) / double(w), ky = double(sh) / double(h);
    ft.m[0][0] = fx ? -kx : kx;
    ft.m[0][2] = fx ? double(sw) : 0.0;
    ft.m[1][1] = fy ? -ky : ky;
    ft.m[1][2] = fy ? double(sh) : 0.0;
    if (!pic.smooth) {
        // Hard pixels sampled from each target pixel's left edge.
        ft.m[0][2] -= 0.5 * ft.m[0][0];
        ft.m[1][2] -= 0.5 * ft.m[1][1];
    }
    pixman_transform_t t;
    pixman_transform_from_pixman_f_transform(&t, &ft);
    pixman_image_set_transform(src, &t);
    pixman_image_set_filter(src, pic.smooth ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr, 0);
    pixman_image_set_repeat(src, PIXMAN_REPEAT_PAD);
    pixman_image_composite32(PIXMAN_OP_SRC, src, nullptr, copy->img, 0, 0, 0, 0, 0, 0, w, h);
    pixman_image_set_transform(src, nullptr);
    pixman_image_set_repeat(src, PIXMAN_REPEAT_NONE);
    pixman_image_set_filter(src, PIXMAN_FILTER_NEAREST, nullptr, 0);
    copy->measure();
    s.pic = std::move(copy);
    return s.pic.get();
}

void PixmanRenderer::dropCopiesOf(const Pic* pic) {
    if (!pic) return;
    std::erase_if(scaled_, [pic](const auto& e) { return e.first.pic == pic; });
    std::erase_if(churn_, [pic](const auto& e) { return e.first.pic == pic; });
}

namespace {
// The inverse of the affine that puts source pixel (u, v) of the command's
// part at origin + u * eu + v * ev (the part's top left at the quad's top
// left, top right when mirrored). False for a quad squashed flat.
bool sourceTransform(const Vec2 px[4], bool flipX, int sw, int sh, bool upright, pixman_transform_t& out,
                     pixman_f_transform* forwardOut = nullptr) {
    const Vec2 o = flipX ? px[2] : px[3];
    Vec2 eu = ((flipX ? px[3] : px[2]) - o) * (1.0f / float(sw));
    Vec2 ev = ((flipX ? px[1] : px[0]) - o) * (1.0f / float(sh));
    // Upright: a pure scale, which pixman draws on its fast scaling paths.
    if (upright) eu.y = ev.x = 0;
    pixman_f_transform forward, inverse;
    pixman_f_transform_init_identity(&forward);
    forward.m[0][0] = eu.x, forward.m[0][1] = ev.x, forward.m[0][2] = o.x;
    forward.m[1][0] = eu.y, forward.m[1][1] = ev.y, forward.m[1][2] = o.y;
    if (forwardOut) *forwardOut = forward;
    return pixman_f_transform_invert(&inverse, &forward) && pixman_transform_from_pixman_f_transform(&out, &inverse);
}

// The picture pixels the source rectangle [u0, u1) x [v0, v1) lands on.
bool boundsOf(const pixman_f_transform& forward, double u0, double v0, double u1, double v1, int w, int h, int& x0,
              int& y0, int& x1, int& y1) {
    float fx0 = 1e30f, fy0 = 1e30f, fx1 = -1e30f, fy1 = -1e30f;
    for (double u : {u0, u1})
        for (double v : {v0, v1}) {
            const auto x = float(forward.m[0][0] * u + forward.m[0][1] * v + forward.m[0][2]);
            const auto y = float(forward.m[1][0] * u + forward.m[1][1] * v + forward.m[1][2]);
            fx0 = std::min(fx0, x), fx1 = std::max(fx1, x), fy0 = std::min(fy0, y), fy1 = std::max(fy1, y);
        }
    return clip(fx0, fy0, fx1, fy1, w, h, x0, y0, x1, y1);
}
}  // namespace

bool PixmanRenderer::Drawn::operator==(const Drawn& o) const {
    return path == o.path && op == o.op && srcId == o.srcId && colour == o.colour && x0 == o.x0 && y0 == o.y0 &&
           x1 == o.x1 && y1 == o.y1 && sx == o.sx && sy == o.sy && sw == o.sw && sh == o.sh &&
           (path == Path::Blit || path == Path::Fill || std::memcmp(&t, &o.t, sizeof t) == 0);
}

PixmanRenderer::Drawn PixmanRenderer::resolve(const Command& c) {
    Drawn d;
    d.colour = c.colour;
    if (c.kind == Kind::Fill) {
        d.path = Path::Fill;
        d.x0 = d.y0 = 0, d.x1 = width_, d.y1 = height_;
        return d;
    }
    Pic* pic = c.pic;
    if (c.kind == Kind::Particle && !c.tex) pic = white_.get();
    else if (c.tex) pic = imageOf(*c.tex);
    if (!pic || c.sw <= 0 || c.sh <= 0) return d;
    const auto [fx0, fx1] = std::minmax({c.px[0].x, c.px[1].x, c.px[2].x, c.px[3].x});
    const auto [fy0, fy1] = std::minmax({c.px[0].y, c.px[1].y, c.px[2].y, c.px[3].y});
    if (!clip(fx0, fy0, fx1, fy1, width_, height_, d.x0, d.y0, d.x1, d.y1)) return d;

    if (c.kind == Kind::Particle) {
        // Colours change every frame: modulated as it is blended, exactly
        // (the frame loses what the particle covers, then gains its tinted
        // light), never through a tinted copy.
        d.src = view(*pic, c.sx, c.sy, c.sw, c.sh);
        if (!d.src || !sourceTransform(c.px, false, c.sw, c.sh, false, d.t)) return d;
        d.path = Path::Particle;
        d.turned = true;
        d.srcId = pic->id;
        d.mask = opacityMask(c.colour.a);
        if (!isWhite(c.colour)) {
            auto times = [a = c.colour.a](std::uint32_t v) { return (v * a + 127) / 255; };
            d.light = std::uint32_t(c.colour.a) << 24 | times(c.colour.r) << 16 | times(c.colour.g) << 8 |
                      times(c.colour.b);
        }
        return d;
    }

    d.mask = opacityMask(c.colour.a);
    // Upright: bottom edge horizontal, left edge vertical (mirrored is fine).
    constexpr float kTilt = 0.01f;
    const bool upright = std::fabs(c.px[1].y - c.px[0].y) <= kTilt && std::fabs(c.px[3].x - c.px[0].x) <= kTilt;
    if (upright) {
        int w = int(std::lround(fx1 - fx0)), h = int(std::lround(fy1 - fy0));
        int flip = 0;
        if ((c.px[1].x < c.px[0].x) != c.flipX) flip |= 1;
        if (c.px[3].y > c.px[0].y) flip |= 2;  // the top edge drawn below the bottom one
        Pic* whole = pic;
        int sx = c.sx, sy = c.sy;
        if (w != c.sw || h != c.sh || flip) {
            // Stretched to whole pixels, cut toward zero as SDL's blits were.
            w = int(fx1 - fx0), h = int(fy1 - fy0);
            whole = w > 0 && h > 0 ? scaledCopy(*pic, c.sx, c.sy, c.sw, c.sh, w, h, flip) : nullptr;
            sx = sy = 0;
        }
        if (whole) {
            Pic* shown = isWhite(c.colour) ? whole : tinted(*whole, c.colour);
            if (!shown) return d;
            // Whole pixels, cut toward zero as SDL's blits placed them; only
            // the part that holds anything.
            const int cx0 = std::max(sx, shown->x0), cy0 = std::max(sy, shown->y0);
            const int cx1 = std::min(sx + w, shown->x1), cy1 = std::min(sy + h, shown->y1);
            const int dx = int(fx0) - sx, dy = int(fy0) - sy;  // picture minus source
            d.x0 = std::max(0, cx0 + dx), d.y0 = std::max(0, cy0 + dy);
            d.x1 = std::min(width_, cx1 + dx), d.y1 = std::min(height_, cy1 + dy);
            if (d.x1 <= d.x0 || d.y1 <= d.y0) return d;
            d.path = Path::Blit;
            d.src = shown->img;
            d.srcId = shown->id;
            d.pic = shown;
            d.sx = d.x0 - dx, d.sy = d.y0 - dy;
            d.op = shown->opaque && !d.mask ? PIXMAN_OP_SRC : PIXMAN_OP_OVER;
            if (!d.mask && d.op == PIXMAN_OP_OVER && shown->cx1 > shown->cx0) {
                d.core = {std::max(d.x0, shown->cx0 + dx), std::max(d.y0, shown->cy0 + dy),
                          std::min(d.x1, shown->cx1 + dx), std::min(d.y1, shown->cy1 + dy)};
            }
            return d;
        }
    }
    Pic* shown = isWhite(c.colour) ? pic : tinted(*pic, c.colour);
    d.src = shown ? view(*shown, c.sx, c.sy, c.sw, c.sh) : nullptr;
    pixman_f_transform forward;
    if (!d.src || !sourceTransform(c.px, c.flipX, c.sw, c.sh, upright, d.t, &forward)) return d;
    // Only where the part holds anything (a picture with clear margins).
    const int u0 = std::max(0, shown->x0 - c.sx), v0 = std::max(0, shown->y0 - c.sy);
    const int u1 = std::min(c.sw, shown->x1 - c.sx), v1 = std::min(c.sh, shown->y1 - c.sy);
    if (u1 <= u0 || v1 <= v0) return d;
    if ((u0 > 0 || v0 > 0 || u1 < c.sw || v1 < c.sh) &&
        !boundsOf(forward, u0, v0, u1, v1, width_, height_, d.x0, d.y0, d.x1, d.y1))
        return d;
    d.path = Path::Transformed;
    d.turned = !upright;
    d.srcId = shown->id;
    d.pic = shown;
    d.sx = c.sx, d.sy = c.sy, d.sw = c.sw, d.sh = c.sh;  // which part of the image
    std::copy(c.px, c.px + 4, d.px);
    return d;
}

// The same translucent picture blended again and again in one place (a
// popup's stacked dims) is blended once, as the picture laid over itself
// that many times: the same pixels within rounding, a fraction of the cost.
// The others of the run paint nothing; the count of commands stays, so the
// frames still line up command by command.
void PixmanRenderer::drawStacksAsOne() {
    auto same = [](const Drawn& a, const Drawn& b) {
        const bool blit = b.path == Path::Blit && b.op == PIXMAN_OP_OVER && b.core.x1 <= b.core.x0;
        const bool upright = b.path == Path::Transformed && !b.turned && b.sw == a.sw && b.sh == a.sh &&
                             std::memcmp(&b.t, &a.t, sizeof b.t) == 0;
        return (blit || upright) && b.path == a.path && b.pic == a.pic && !b.mask && b.x0 == a.x0 && b.y0 == a.y0 &&
               b.x1 == a.x1 && b.y1 == a.y1 && b.sx == a.sx && b.sy == a.sy;
    };
    for (std::size_t i = 0; i < drawn_.size(); ++i) {
        Drawn& first = drawn_[i];
        if (!same(first, first) || !first.pic) continue;
        std::size_t end = i + 1;
        while (end < drawn_.size() && same(first, drawn_[end])) ++end;
        const int times = int(end - i);
        if (times < 2) continue;
        Pic* stack = stackOf(*first.pic, times);
        pixman_image_t* src = !stack                      ? nullptr
                              : first.path == Path::Blit ? stack->img
                                                         : view(*stack, first.sx, first.sy, first.sw, first.sh);
        if (!src) continue;
        first.src = src;
        first.srcId = stack->id;
        first.pic = stack;
        if (first.path == Path::Blit && stack->opaque) first.op = PIXMAN_OP_SRC;
        for (std::size_t k = i + 1; k < end; ++k) drawn_[k] = Drawn{};
        i = end - 1;
    }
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
    std::transform(pic.bits.begin(), pic.bits.end(), copy->bits.begin(), [&](std::uint32_t p) {
        const float g = grow[p >> 24];
        auto ch = [&](int shift) { return std::min(255u, std::uint32_t(float((p >> shift) & 255) * g + 0.5f)) << shift; };
        return ch(24) | ch(16) | ch(8) | ch(0);
    });
    copy->smooth = pic.smooth;
    copy->measure();
    pic.stacks.emplace_back(times, std::move(copy));
    return pic.stacks.back().second.get();
}

void PixmanRenderer::keepPlace(Drawn& d, const Drawn& before) {
    // A slow sway or pulse moves a picture a tenth of a pixel a frame:
    // repainting all it covers for that would change next to nothing
    // (nearest sampling is half a pixel off anyway).
    constexpr float kStill = 0.5f;
    if (d.path != Path::Transformed || before.path != Path::Transformed || d.srcId != before.srcId ||
        !(d.colour == before.colour) || d.sx != before.sx || d.sy != before.sy || d.sw != before.sw || d.sh != before.sh)
        return;
    for (int k = 0; k < 4; ++k)
        if (!(std::fabs(d.px[k].x - before.px[k].x) < kStill && std::fabs(d.px[k].y - before.px[k].y) < kStill)) return;
    // The pixels are this frame's (the same ones); the place is the last.
    d.t = before.t, d.turned = before.turned;
    d.x0 = before.x0, d.y0 = before.y0, d.x1 = before.x1, d.y1 = before.y1;
    std::copy(before.px, before.px + 4, d.px);
}

void PixmanRenderer::paint(const Drawn& d, const Box& area) {
    const int x0 = std::max(d.x0, area.x0), y0 = std::max(d.y0, area.y0);
    const int x1 = std::min(d.x1, area.x1), y1 = std::min(d.y1, area.y1);
    if (x1 <= x0 || y1 <= y0) return;
    const int w = x1 - x0, h = y1 - y0;
    switch (d.path) {
        case Path::None: return;
        case Path::Fill: {
            const Color4B k = d.colour;
            auto times = [&k](std::uint32_t v) { return (v * k.a + 127) / 255; };
            const pixman_color_t pc = colourOf(times(k.r), times(k.g), times(k.b), k.a);
            const pixman_rectangle16_t r{std::int16_t(x0), std::int16_t(y0), std::uint16_t(w), std::uint16_t(h)};
            pixman_image_fill_rectangles(PIXMAN_OP_OVER, target_, &pc, 1, &r);
            return;
        }
        case Path::Blit: {
            auto blit = [&](pixman_op_t op, int bx0, int by0, int bx1, int by1) {
                if (bx1 > bx0 && by1 > by0)
                    pixman_image_composite32(op, d.src, d.mask, target_, d.sx + bx0 - d.x0, d.sy + by0 - d.y0, 0, 0, bx0,
                                             by0, bx1 - bx0, by1 - by0);
            };
            const Box c{std::max(x0, d.core.x0), std::max(y0, d.core.y0), std::min(x1, d.core.x1),
                        std::min(y1, d.core.y1)};
            if (c.x1 <= c.x0 || c.y1 <= c.y0) {
                blit(pixman_op_t(d.op), x0, y0, x1, y1);
                return;
            }
            // The opaque core copied; the rim around it blended.
            blit(PIXMAN_OP_SRC, c.x0, c.y0, c.x1, c.y1);
            blit(PIXMAN_OP_OVER, x0, y0, x1, c.y0);
            blit(PIXMAN_OP_OVER, x0, c.y1, x1, y1);
            blit(PIXMAN_OP_OVER, x0, c.y0, c.x0, c.y1);
            blit(PIXMAN_OP_OVER, c.x1, c.y0, x1, c.y1);
            return;
        }
        case Path::Transformed:
        case Path::Particle: {
            if (d.turned) {
                // pixman has no fast path for turned pictures: one pass of our own.
                const PixelsView src{pixman_image_get_data(d.src), pixman_image_get_width(d.src),
                                     pixman_image_get_height(d.src), pixman_image_get_stride(d.src) / 4};
                TurnedInk ink{.kind = d.light ? TurnedInk::Light : TurnedInk::Over, .opacity = d.colour.a,
                              .light = d.light};
                blendTurned(src, d.t, {frame_.data(), width_}, x0, y0, x1, y1, ink);
                return;
            }
            // Upright: pixman's scaling paths. The transform maps picture
            // pixels straight to the source.
            pixman_image_set_transform(d.src, &d.t);
            pixman_image_composite32(PIXMAN_OP_OVER, d.src, d.mask, target_, x0, y0, 0, 0, x0, y0, w, h);
            pixman_image_set_transform(d.src, nullptr);
            return;
        }
    }
}

namespace {
long long area(const PixmanRenderer::Box& b) { return (long long)(b.x1 - b.x0) * (b.y1 - b.y0); }
PixmanRenderer::Box around(const PixmanRenderer::Box& a, const PixmanRenderer::Box& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}
// What one box around both would paint that neither needs.
long long waste(const PixmanRenderer::Box& a, const PixmanRenderer::Box& b) {
    const long long ox = std::max(0, std::min(a.x1, b.x1) - std::max(a.x0, b.x0));
    const long long oy = std::max(0, std::min(a.y1, b.y1) - std::max(a.y0, b.y0));
    return area(around(a, b)) - area(a) - area(b) + ox * oy;
}
}  // namespace

void PixmanRenderer::addDamage(int x0, int y0, int x1, int y1) {
    if (x1 <= x0 || y1 <= y0) return;
    Box b{x0, y0, x1, y1};
    // Boxes become one where that paints little more than both; the rest
    // stay apart (where they overlap, both paint the same pixels).
    constexpr long long kSmall = 64 * 64;
    for (std::size_t i = 0; i < damage_.size();) {
        const Box& o = damage_[i];
        if (waste(b, o) <= std::max(kSmall, std::max(area(b), area(o)) / 4)) {
            b = around(b, o);
            damage_.erase(damage_.begin() + std::ptrdiff_t(i));
            i = 0;
        } else {
            ++i;
        }
    }
    damage_.push_back(b);
    // Past a handful, the two that waste least become one.
    constexpr std::size_t kMaxBoxes = 16;
    while (damage_.size() > kMaxBoxes) {
        std::size_t bi = 0, bj = 1;
        long long best = -1;
        for (std::size_t i = 0; i < damage_.size(); ++i)
            for (std::size_t j = i + 1; j < damage_.size(); ++j)
                if (const long long w = waste(damage_[i], damage_[j]); best < 0 || w < best) best = w, bi = i, bj = j;
        damage_[bi] = around(damage_[bi], damage_[bj]);
        damage_.erase(damage_.begin() + std::ptrdiff_t(bj));
    }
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
}

void PixmanRenderer::trimCaches() {
    for (auto& [t, l] : images_)
        if (l->pic) trim(*l->pic);
    for (auto& [k, t] : texts_)
        if (t->pic) trim(*t->pic);
    for (auto& [k, c] : scaled_)
        if (c->pic) trim(*c->pic);
}

PixmanRenderer::Box PixmanRenderer::opaqueCover(const Drawn& d) {
    if (d.path == Path::Fill && d.colour.a == 255) return {d.x0, d.y0, d.x1, d.y1};
    if (d.path != Path::Blit) return {0, 0, 0, 0};
    if (d.op == PIXMAN_OP_SRC) return {d.x0, d.y0, d.x1, d.y1};
    return d.core;
}

void PixmanRenderer::paintBox(const Box& b, std::size_t below, int depth) {
    // A cover worth splitting the box for: the pieces around it cost a call
    // more for each command they meet.
    constexpr int kMinSide = 16;
    constexpr long long kMinArea = 64 * 64;
    constexpr int kMaxDepth = 6;
    for (std::size_t k = below; depth < kMaxDepth && k-- > 0;) {
        const Box o = opaqueCover(drawn_[k]);
        const Box c{std::max(b.x0, o.x0), std::max(b.y0, o.y0), std::min(b.x1, o.x1), std::min(b.y1, o.y1)};
        if (c.x1 - c.x0 < kMinSide || c.y1 - c.y0 < kMinSide || area(c) < kMinArea) continue;
        for (std::size_t i = k; i < drawn_.size(); ++i) paint(drawn_[i], c);
        // The rest of the box around the cover, from what lies below it.
        const Box rest[] = {{b.x0, b.y0, b.x1, c.y0}, {b.x0, c.y1, b.x1, b.y1}, {b.x0, c.y0, c.x0, c.y1},
                            {c.x1, c.y0, b.x1, c.y1}};
        for (const Box& r : rest)
            if (r.x1 > r.x0 && r.y1 > r.y0) paintBox(r, k, depth + 1);
        return;
    }
    const pixman_color_t black = colourOf(0, 0, 0, 255);
    const pixman_rectangle16_t r{std::int16_t(b.x0), std::int16_t(b.y0), std::uint16_t(b.x1 - b.x0),
                                 std::uint16_t(b.y1 - b.y0)};
    pixman_image_fill_rectangles(PIXMAN_OP_SRC, target_, &black, 1, &r);
    for (const Drawn& d : drawn_) paint(d, b);
}

void PixmanRenderer::rasterise() {
    ++rasters_;
    trimCaches();
    drawn_.clear();
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        drawn_.push_back(resolve(commands_[i]));
        if (i < previous_.size()) keepPlace(drawn_.back(), previous_[i]);
    }
    drawStacksAsOne();
    // Only what changed since the last painted frame is painted again: the
    // boxes of every command that differs (before and now). A pixel outside
    // them is covered by the same commands in the same order as before.
    damage_.clear();
    if (fullDamage_) {
        addDamage(0, 0, width_, height_);
        fullDamage_ = false;
    } else {
        const std::size_t n = std::max(drawn_.size(), previous_.size());
        for (std::size_t i = 0; i < n; ++i) {
            const Drawn* now = i < drawn_.size() ? &drawn_[i] : nullptr;
            const Drawn* before = i < previous_.size() ? &previous_[i] : nullptr;
            if (now && before && *now == *before) continue;
            if (now && now->path != Path::None) addDamage(now->x0, now->y0, now->x1, now->y1);
            if (before && before->path != Path::None) addDamage(before->x0, before->y0, before->x1, before->y1);
        }
    }
    for (const Box& b : damage_) paintBox(b, drawn_.size(), 0);
    std::swap(drawn_, previous_);
    // The last screen's images go once the new one has shown a while.
    if (evictAt_ && rasters_ >= evictAt_) {
        dropImagesUnusedSince(changedAt_);
        evictAt_ = 0;
    }
    // Scaled copies not drawn for a while go (their ids are never reused,
    // so a later copy cannot pass for an old one), and old counts of copies.
    // An animation's frames come round every few seconds: their copies are
    // kept that long, within a bound on the bytes they hold.
    if (rasters_ % 60 == 0) {
        constexpr std::uint64_t kUnusedFrames = 600;
        const std::uint64_t unused = scaledBytes_ > maxScaledBytes() * 3 / 4 ? 60 : kUnusedFrames;
        std::erase_if(scaled_, [&](const auto& e) { return e.second->lastRaster + unused < rasters_; });
        std::erase_if(churn_, [this](const auto& e) { return e.second.since + 240 < rasters_; });
        scaledBytes_ = 0;
        for (const auto& [k, c] : scaled_)
            if (c->pic) scaledBytes_ += c->pic->bits.size() * 4;
    }
}

}  // namespace reef
