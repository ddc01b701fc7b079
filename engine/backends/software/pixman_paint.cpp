// Painting resolved commands into the frame, each changed box from the
// topmost opaque picture over it.
#include "engine/backends/software/pixman_pic.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/backends/software/band_pool.h"
#include "engine/backends/software/pixman_boxes.h"
#include "engine/backends/software/turned_blend.h"
#include "engine/platform/usable_cores.h"

namespace reef {

void PixmanRenderer::paint(Brush& b, const Drawn& d, const Box& area) {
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
            pixman_image_fill_rectangles(PIXMAN_OP_OVER, b.target, &pc, 1, &r);
            return;
        }
        case Path::Blit: {
            if (paintUniform(b, d, pixman_op_t(d.op), x0, y0, w, h)) return;
            pixman_image_t* src = b.source(d.src);
            pixman_image_t* mask = b.mask(d.mask, d.colour.a);
            auto blit = [&](pixman_op_t op, int bx0, int by0, int bx1, int by1) {
                if (bx1 > bx0 && by1 > by0)
                    pixman_image_composite32(op, src, mask, b.target, d.sx + bx0 - d.x0, d.sy + by0 - d.y0, 0, 0, bx0,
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
            if (d.turned && !on(Shortcut::TurnedLoop)) {
                paintTurnedWithPixman(b, d, x0, y0, x1, y1);
                return;
            }
            if (d.turned) {
                // pixman has no fast path for turned pictures: one pass of our own.
                const PixelsView src{pixman_image_get_data(d.src), pixman_image_get_width(d.src),
                                     pixman_image_get_height(d.src), pixman_image_get_stride(d.src) / 4};
                TurnedInk ink{.kind = d.light ? TurnedInk::Light : TurnedInk::Over, .opacity = d.colour.a,
                              .light = d.light};
                blendTurned(src, d.t, {frame_.data(), width_}, x0, y0, x1, y1, ink);
                return;
            }
            if (paintUniform(b, d, PIXMAN_OP_OVER, x0, y0, w, h)) return;
            // Upright: pixman's scaling paths. The transform maps picture
            // pixels straight to the source.
            pixman_image_t* src = b.source(d.src);
            setStretch(src, &d.t, d.smooth);
            pixman_image_composite32(PIXMAN_OP_OVER, src, b.mask(d.mask, d.colour.a), b.target, x0 - d.ox, y0 - d.oy, 0,
                                     0, x0, y0, w, h);
            setStretch(src, nullptr, false);
            return;
        }
    }
}

bool PixmanRenderer::paintUniform(Brush& b, const Drawn& d, pixman_op_t op, int x0, int y0, int w, int h) {
    // Stretched or not, a picture of one colour gives that colour on every
    // pixel it covers (the filter's weights add up to one exactly).
    pixman_image_t* solid = d.pic && !d.turned && on(Shortcut::UniformFills) ? b.solid(*d.pic) : nullptr;
    if (!solid) return false;
    pixman_image_composite32(op, solid, b.mask(d.mask, d.colour.a), b.target, 0, 0, 0, 0, x0, y0, w, h);
    return true;
}

void PixmanRenderer::paintTurnedWithPixman(Brush& b, const Drawn& d, int x0, int y0, int x1, int y1) {
    pixman_image_t* src = b.source(d.src);
    pixman_image_set_transform(src, &d.t);
    pixman_image_set_filter(src, PIXMAN_FILTER_NEAREST, nullptr, 0);
    auto composite = [&](pixman_op_t op, pixman_image_t* mask) {
        pixman_image_composite32(op, src, mask, b.target, x0, y0, 0, 0, x0, y0, x1 - x0, y1 - y0);
    };
    if (!d.light) {
        composite(PIXMAN_OP_OVER, b.mask(d.mask, d.colour.a));
    } else {
        // A tinted particle: the frame loses what it covers, then gains its
        // light, channel by channel.
        auto channel = [&](int shift) { return std::uint16_t(((d.light >> shift) & 255) * 257); };
        const pixman_color_t l{channel(16), channel(8), channel(0), channel(24)};
        pixman_image_t* light = pixman_image_create_solid_fill(&l);
        pixman_image_set_component_alpha(light, 1);
        composite(PIXMAN_OP_OUT_REVERSE, b.mask(d.mask, d.colour.a));
        composite(PIXMAN_OP_ADD, light);
        pixman_image_unref(light);
    }
    pixman_image_set_transform(src, nullptr);
}

PixmanRenderer::Box PixmanRenderer::opaqueCover(const Drawn& d) {
    if (d.path == Path::Fill && d.colour.a == 255) return {d.x0, d.y0, d.x1, d.y1};
    if (d.path != Path::Blit) return {0, 0, 0, 0};
    if (d.op == PIXMAN_OP_SRC) return {d.x0, d.y0, d.x1, d.y1};
    return d.core;
}

void PixmanRenderer::paintBox(Brush& brush, const Box& b, std::size_t below, int depth) {
    // A cover worth splitting the box for: the pieces around it cost a call
    // more for each command they meet.
    constexpr int kMinSide = 16;
    constexpr long long kMinArea = 64 * 64;
    constexpr int kMaxDepth = 6;
    const int maxDepth = on(Shortcut::Occlusion) ? kMaxDepth : 0;
    for (std::size_t k = below; depth < maxDepth && k-- > 0;) {
        const Box o = opaqueCover(drawn_[k]);
        const Box c{std::max(b.x0, o.x0), std::max(b.y0, o.y0), std::min(b.x1, o.x1), std::min(b.y1, o.y1)};
        if (c.x1 - c.x0 < kMinSide || c.y1 - c.y0 < kMinSide || area(c) < kMinArea) continue;
        for (std::size_t i = k; i < drawn_.size(); ++i) paint(brush, drawn_[i], c);
        // The rest of the box around the cover, from what lies below it.
        const Box rest[] = {{b.x0, b.y0, b.x1, c.y0}, {b.x0, c.y1, b.x1, b.y1}, {b.x0, c.y0, c.x0, c.y1},
                            {c.x1, c.y0, b.x1, c.y1}};
        for (const Box& r : rest)
            if (r.x1 > r.x0 && r.y1 > r.y0) paintBox(brush, r, k, depth + 1);
        return;
    }
    const pixman_color_t black = colourOf(0, 0, 0, 255);
    const pixman_rectangle16_t r{std::int16_t(b.x0), std::int16_t(b.y0), std::uint16_t(b.x1 - b.x0),
                                 std::uint16_t(b.y1 - b.y0)};
    pixman_image_fill_rectangles(PIXMAN_OP_SRC, brush.target, &black, 1, &r);
    for (const Drawn& d : drawn_) paint(brush, d, b);
}

void PixmanRenderer::paintDamage() {
    long long pixels = 0;
    for (const Box& b : damage_) pixels += area(b);
    Brush& mine = *brushes_[0];
    mine.target = target_;
    const int n = bandsFor(pixels);
    if (n <= 1) {
        for (const Box& b : damage_) paintBox(mine, b, drawn_.size(), 0);
        return;
    }
    // Rows cut where each band gets about the same share of the pixels.
    std::vector<long long> row(std::size_t(height_) + 1, 0);
    for (const Box& b : damage_)
        for (int y = b.y0; y < b.y1; ++y) row[std::size_t(y)] += b.x1 - b.x0;
    std::vector<int> cut{0};
    long long sum = 0;
    for (int y = 0; y < height_ && int(cut.size()) < n; ++y) {
        sum += row[std::size_t(y)];
        if (sum * n >= pixels * (long long)cut.size()) cut.push_back(y + 1);
    }
    while (int(cut.size()) <= n) cut.push_back(height_);
    cut.back() = height_;
    // Each band paints every box in order, clipped to its rows: the same
    // pixels as one thread painting them (each op is pixel by pixel).
    const std::function<void(int)> band = [&](int i) {
        Brush& brush = *brushes_[std::size_t(i)];
        for (const Box& b : damage_) {
            const Box c{b.x0, std::max(b.y0, cut[std::size_t(i)]), b.x1, std::min(b.y1, cut[std::size_t(i) + 1])};
            if (c.y1 > c.y0) paintBox(brush, c, drawn_.size(), 0);
        }
        brush.endPainting();
    };
    bands_->run(n, band);
}

int PixmanRenderer::bandsFor(long long pixels) {
    // A band is worth a thread from this many pixels on.
    constexpr long long kBandPixels = 1 << 16;
    if (!on(Shortcut::PaintBands) || pixels < 2 * kBandPixels) return 1;
    if (!bands_) bands_ = std::make_unique<BandPool>(bandWorkers());
    const int n = int(std::min<long long>(bands_->workers() + 1, pixels / kBandPixels));
    while (int(brushes_.size()) < n) brushes_.push_back(std::make_unique<Brush>());
    for (int i = 1; i < n; ++i) brushes_[std::size_t(i)]->paintOwn(frame_.data(), width_, height_);
    return n;
}

void PixmanRenderer::stretchInBands(pixman_image_t* src, const pixman_transform_t& t, bool smooth, Pic& into) {
    // Rows apart: each is sampled from its own pixels' places, so the bands
    // make the very pixels one pass makes.
    const int n = bandsFor((long long)into.w * into.h);
    const std::function<void(int)> band = [&](int i) {
        Brush& brush = *brushes_[std::size_t(i)];
        const int r0 = into.h * i / n, r1 = into.h * (i + 1) / n;
        pixman_image_t* from = brush.source(src);
        pixman_image_t* to = brush.source(into.img);
        setStretch(from, &t, smooth);
        pixman_image_composite32(PIXMAN_OP_SRC, from, nullptr, to, 0, r0, 0, 0, 0, r0, into.w, r1 - r0);
        setStretch(from, nullptr, false);
        if (i > 0) brush.endPainting();
    };
    if (n <= 1) band(0);
    else bands_->run(n, band);
}

int PixmanRenderer::bandWorkers() {
    // Half the cores this process may use, at most three more threads: the
    // game and the image worker keep theirs.
    const unsigned cores = usableCores();
    return int(std::clamp(cores / 2, 1u, 4u)) - 1;
}

}  // namespace reef
