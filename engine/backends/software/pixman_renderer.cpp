#include "engine/backends/software/pixman_renderer.h"

#include "engine/backends/software/pixman_pic.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

#include "engine/backends/software/band_pool.h"
#include "engine/backends/software/png_writer.h"
#include "engine/backends/software/turned_blend.h"
#include "engine/platform/interrupt.h"
#include "engine/platform/log.h"
#include "engine/platform/memory_policy.h"
#include "engine/render/quad_corners.h"
#include "engine/resources/image_decoder.h"
#include "engine/resources/texture_cache.h"
#include "engine/scene/label.h"
#include "engine/text/text_raster.h"

namespace reef {

PixmanRenderer::PixmanRenderer(int width, int height) {
    if (width <= 0 || height <= 0) width = 1024, height = 768;
    resize(width, height);
    white_ = std::make_unique<Pic>(1, 1);
    white_->bits[0] = 0xffffffffu;
    white_->measure();
    brushes_.push_back(std::make_unique<Brush>());
}

PixmanRenderer::~PixmanRenderer() {
    bands_.reset();
    brushes_.clear();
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

Vec2 PixmanRenderer::toPixels(Vec2 p) const { return designToPixels(p, design_, outputSize()); }

void PixmanRenderer::beginFrame() {
    design_ = frameDesignSize(design_);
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


void PixmanRenderer::rasterise() {
    ++rasters_;
    copiedPixels_ = 0;
    trimCaches();
    drawn_.clear();
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        drawn_.push_back(resolve(commands_[i]));
        if (on(Shortcut::KeptPlaces) && i < previous_.size()) keepPlace(drawn_.back(), previous_[i]);
    }
    if (on(Shortcut::StackedBlends)) drawStacksAsOne();
    // Only what changed since the last painted frame is painted again: the
    // boxes of every command that differs (before and now). A pixel outside
    // them is covered by the same commands in the same order as before.
    damage_.clear();
    if (fullDamage_ || !on(Shortcut::Damage)) {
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
    paintDamage();
    std::swap(drawn_, previous_);
    dropPixelsDrawnThroughCopies();
    // The last screen's images go once the new one has shown a while.
    if (evictAt_ && rasters_ >= evictAt_) {
        dropImagesUnusedSince(changedAt_);
        evictAt_ = 0;
    }
    // Scaled copies not drawn for a while go (their ids are never reused,
    // so a later copy cannot pass for an old one), and old counts of copies.
    // An animation's frames come round every few seconds: their copies are
    // kept that long (the bound on their bytes is kept as each is made).
    if (rasters_ % 60 == 0) {
        constexpr std::uint64_t kUnusedFrames = 600;
        // A size not seen in the last painting makes no copy when seen again.
        std::erase_if(scaled_, [&](const auto& e) {
            return e.second->lastRaster + (e.second->pic ? kUnusedFrames : 1) < rasters_;
        });
        std::erase_if(churn_, [this](const auto& e) { return e.second.since + 240 < rasters_; });
        countScaledBytes();
        spare_.clear();
        forgetBareImages();
        // Images neither drawn for a second nor wished for (a screen being
        // left) go too, before the next one's arrive.
        if (rasters_ > kIdleFrames) dropImagesUnusedSince(rasters_ - kIdleFrames);
        // Pictures freed by either thread leave holes in the heaps.
        if (returnsMemoryAt(width_, height_)) returnFreedPages();
    }
}

}  // namespace reef
