// A command resolved into what will be painted: which path, which pixels,
// where; the kept places of transformed pictures, and stacks blended once.
#include "engine/backends/software/pixman_pic.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>
#include <utility>

namespace reef {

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

// Pixels of a w x h rectangle (its own, from its top left) to the source part
// sw x sh stretched over it (flip: 1 mirrored, 2 upside down). Hard
// pixels are sampled from each target pixel's left edge.
bool stretchTransform(int sw, int sh, int w, int h, int flip, bool smooth, pixman_transform_t& out) {
    const bool fx = flip & 1, fy = flip & 2;
    pixman_f_transform ft;
    pixman_f_transform_init_identity(&ft);
    const double kx = double(sw) / double(w), ky = double(sh) / double(h);
    ft.m[0][0] = fx ? -kx : kx;
    ft.m[0][2] = fx ? double(sw) : 0.0;
    ft.m[1][1] = fy ? -ky : ky;
    ft.m[1][2] = fy ? double(sh) : 0.0;
    if (!smooth) {
        ft.m[0][2] -= 0.5 * ft.m[0][0];
        ft.m[1][2] -= 0.5 * ft.m[1][1];
    }
    return pixman_transform_from_pixman_f_transform(&out, &ft);
}

// The pixels [i0, i1) of a stretch of n source pixels over m whose samples
// can reach the source's pixels [c0, c1): a sample at pixel i reads about
// source (i + 0.5) n / m and, filtered, its neighbours; a pixel of margin
// on each side covers rounding and the filter.
std::pair<int, int> reached(int c0, int c1, int n, int m, bool mirrored) {
    const double k = double(n) / double(m);
    int i0 = std::max(0, int(std::floor((c0 - 1) / k)) - 1);
    int i1 = std::min(m, int(std::ceil((c1 + 1) / k)) + 1);
    if (mirrored) std::tie(i0, i1) = std::pair(m - i1, m - i0);
    return {i0, i1};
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
    if (stretch.pic && stretch.pic == o.stretch.pic)
        return colour == o.colour && stretch.sx == o.stretch.sx && stretch.sy == o.stretch.sy &&
               stretch.sw == o.stretch.sw && stretch.sh == o.stretch.sh && stretch.ox == o.stretch.ox &&
               stretch.oy == o.stretch.oy && std::memcmp(&stretch.t, &o.stretch.t, sizeof stretch.t) == 0;
    return path == o.path && op == o.op && srcId == o.srcId && colour == o.colour && x0 == o.x0 && y0 == o.y0 &&
           x1 == o.x1 && y1 == o.y1 && smooth == o.smooth && ox == o.ox && oy == o.oy && sx == o.sx && sy == o.sy && sw == o.sw && sh == o.sh &&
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
        d.src = pixelsReady(*pic) ? view(*pic, c.sx, c.sy, c.sw, c.sh) : nullptr;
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
    const bool stretched = std::lround(fx1 - fx0) != c.sw || std::lround(fy1 - fy0) != c.sh;
    int flip = 0;
    if ((c.px[1].x < c.px[0].x) != c.flipX) flip |= 1;
    if (c.px[3].y > c.px[0].y) flip |= 2;  // the top edge drawn below the bottom one
    // A tinted copy is made from the pixels (and keeps them).
    Pic* shown = isWhite(c.colour) ? pic : pixelsReady(*pic) ? tinted(*pic, c.colour) : nullptr;
    if (upright && !stretched && !flip) {
        // Whole pixels, cut toward zero as SDL's blits placed them.
        if (shown && pixelsReady(*shown)) blitFrom(d, *shown, int(fx0) - c.sx, int(fy0) - c.sy, c.sx, c.sy, c.sw, c.sh);
        return d;
    }
    if (upright) {
        // Stretched to whole pixels, cut toward zero as SDL's blits were,
        // filtered (text keeps hard pixels), the edges padded.
        const int x0 = int(fx0), y0 = int(fy0), w = int(fx1 - fx0), h = int(fy1 - fy0);
        // A part outside the picture draws nothing.
        const bool inside = c.sx < pic->w && c.sy < pic->h;
        if (!shown || !inside || w <= 0 || h <= 0 || !stretchTransform(c.sw, c.sh, w, h, flip, shown->smooth, d.t))
            return d;
        // The transform is the rectangle's own, the same wherever it lies.
        d.ox = x0, d.oy = y0;
        // Only the pixels the part's content reaches (a picture with clear
        // margins): the rest samples clear pixels only.
        const int u0 = std::max(0, shown->x0 - c.sx), u1 = std::min(c.sw, shown->x1 - c.sx);
        const int v0 = std::max(0, shown->y0 - c.sy), v1 = std::min(c.sh, shown->y1 - c.sy);
        if (u1 <= u0 || v1 <= v0) return d;
        const auto [i0, i1] = reached(u0, u1, c.sw, w, flip & 1);
        const auto [j0, j1] = reached(v0, v1, c.sh, h, flip & 2);
        d.x0 = std::max(0, x0 + i0), d.y0 = std::max(0, y0 + j0);
        d.x1 = std::min(width_, x0 + i1), d.y1 = std::min(height_, y0 + j1);
        if (d.x1 <= d.x0 || d.y1 <= d.y0) return d;
        d.path = Path::Transformed;
        d.smooth = shown->smooth;
        d.srcId = shown->id;
        d.pic = shown;
        d.sx = c.sx, d.sy = c.sy, d.sw = c.sw, d.sh = c.sh;
        std::copy(c.px, c.px + 4, d.px);
        d.stretch = {shown->id, c.sx, c.sy, c.sw, c.sh, x0, y0, d.t};
        // Painted once into a copy of its own, blitted from then on.
        // One colour needs no copy: it is painted as that colour.
        const bool plain = shown->uniform && on(Shortcut::UniformFills);
        if (Pic* copy = on(Shortcut::ScaledCopies) && !plain ? scaledCopy(*shown, d, w, h) : nullptr) {
            Drawn b;
            b.colour = d.colour;
            b.mask = d.mask;
            if (blitFrom(b, *copy, x0, y0, 0, 0, w, h)) b.stretch = d.stretch;
            return b;
        }
        // Drawn from the pixels themselves.
        d.src = pixelsReady(*shown) ? view(*shown, c.sx, c.sy, c.sw, c.sh) : nullptr;
        if (!d.src) return Drawn{};
        return d;
    }
    d.src = shown && pixelsReady(*shown) ? view(*shown, c.sx, c.sy, c.sw, c.sh) : nullptr;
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

bool PixmanRenderer::blitFrom(Drawn& d, Pic& shown, int dx, int dy, int sx, int sy, int w, int h) {
    // Only the part that holds anything.
    const int cx0 = std::max(sx, shown.x0), cy0 = std::max(sy, shown.y0);
    const int cx1 = std::min(sx + w, shown.x1), cy1 = std::min(sy + h, shown.y1);
    d.x0 = std::max(0, cx0 + dx), d.y0 = std::max(0, cy0 + dy);
    d.x1 = std::min(width_, cx1 + dx), d.y1 = std::min(height_, cy1 + dy);
    if (d.x1 <= d.x0 || d.y1 <= d.y0) return false;
    d.path = Path::Blit;
    d.src = shown.img;
    d.srcId = shown.id;
    d.pic = &shown;
    d.sx = d.x0 - dx, d.sy = d.y0 - dy;
    d.op = shown.opaque && !d.mask ? PIXMAN_OP_SRC : PIXMAN_OP_OVER;
    if (on(Shortcut::OpaqueCores) && !d.mask && d.op == PIXMAN_OP_OVER && shown.cx1 > shown.cx0) {
        d.core = {std::max(d.x0, shown.cx0 + dx), std::max(d.y0, shown.cy0 + dy), std::min(d.x1, shown.cx1 + dx),
                  std::min(d.y1, shown.cy1 + dy)};
    }
    return true;
}

void PixmanRenderer::keepPlace(Drawn& d, const Drawn& before) const {
    // A slow sway or pulse moves a picture a tenth of a pixel a frame:
    // repainting all it covers for that would change next to nothing.
    // A quarter of a design point, not a half: drawn outlines are sharp,
    // and half left the title's edges past the screenshot's bound. In
    // points, so a large window repaints the same share of the picture.
    constexpr float kStill = 0.25f;
    const float stillX = kStill * std::max(1.0f, float(width_) / design_.width);
    const float stillY = kStill * std::max(1.0f, float(height_) / design_.height);
    if (d.path != Path::Transformed || before.path != Path::Transformed || d.srcId != before.srcId ||
        !(d.colour == before.colour) || d.sx != before.sx || d.sy != before.sy || d.sw != before.sw || d.sh != before.sh)
        return;
    for (int k = 0; k < 4; ++k)
        if (!(std::fabs(d.px[k].x - before.px[k].x) < stillX && std::fabs(d.px[k].y - before.px[k].y) < stillY)) return;
    // The pixels are this frame's (the same ones); the place is the last.
    d.t = before.t, d.turned = before.turned, d.smooth = before.smooth, d.ox = before.ox, d.oy = before.oy;
    d.stretch = before.stretch;
    d.x0 = before.x0, d.y0 = before.y0, d.x1 = before.x1, d.y1 = before.y1;
    std::copy(before.px, before.px + 4, d.px);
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
                             b.ox == a.ox && b.oy == a.oy && std::memcmp(&b.t, &a.t, sizeof b.t) == 0;
        return (blit || upright) && b.path == a.path && b.pic == a.pic && !b.mask && b.x0 == a.x0 && b.y0 == a.y0 &&
               b.x1 == a.x1 && b.y1 == a.y1 && b.sx == a.sx && b.sy == a.sy;
    };
    for (std::size_t i = 0; i < drawn_.size(); ++i) {
        Drawn& first = drawn_[i];
        if (!first.pic || !same(first, first)) continue;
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
        first.stretch = {};
        first.pic = stack;
        if (first.path == Path::Blit && stack->opaque) first.op = PIXMAN_OP_SRC;
        for (std::size_t k = i + 1; k < end; ++k) drawn_[k] = Drawn{};
        i = end - 1;
    }
}

}  // namespace reef
