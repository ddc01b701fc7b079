#include "engine/backends/sdl/sdl_renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/director/director.h"
#include "engine/director/glview.h"
#include "engine/platform/log.h"
#include "engine/render/quad_corners.h"
#include "engine/resources/image_decoder.h"
#include "engine/resources/texture_cache.h"
#include "engine/scene/label.h"
#include "engine/text/text_raster.h"
#include "engine/backends/sdl/text_textures.h"

namespace reef {

namespace {
int g_liveRenderers = 0;

SDL_Color sdlColour(Color4B c) { return {c.r, c.g, c.b, c.a}; }

// Largest side, in pixels, of a triangle pair handed to SDL's software
// renderer (its rasteriser stays exact well beyond this).
constexpr float kSoftwareCell = 256;
constexpr int kMaxCells = 64;
}  // namespace

struct SdlRenderer::Binding {
    SdlRenderer* owner;
    SDL_Texture* tex;
    std::string path;
};

std::unique_ptr<SdlRenderer> SdlRenderer::forWindow(SDL_Window* window, bool vsync) {
    if (!window) return nullptr;
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!r) {
        log::printf("engine", "no accelerated renderer (%s); drawing in software", SDL_GetError());
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r) {
        log::printf("engine", "cannot draw into the window: %s", SDL_GetError());
        return nullptr;
    }
    return wrap(r);
}

std::unique_ptr<SdlRenderer> SdlRenderer::wrap(SDL_Renderer* r) {
    if (!r) return nullptr;
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, nullptr));
}

std::unique_ptr<SdlRenderer> SdlRenderer::offscreen(int width, int height) {
    if (width <= 0 || height <= 0) width = 1024, height = 768;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = s ? SDL_CreateSoftwareRenderer(s) : nullptr;
    if (!r) {
        log::printf("engine", "cannot make an offscreen picture of %dx%d: %s", width, height, SDL_GetError());
        if (s) SDL_FreeSurface(s);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, s));
}

SdlRenderer::SdlRenderer(SDL_Renderer* r, SDL_Surface* target) : renderer_(r), surface_(target) {
    SDL_RendererInfo info{};
    software_ = target || (SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE));
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    text_ = std::make_unique<TextTextures>(renderer_);
    output_ = outputSize();
    TextureCache::get().onRelease = &SdlRenderer::releaseTexture;
    ++g_liveRenderers;
}

SdlRenderer::~SdlRenderer() {
    for (Texture* t : bound_) {
        delete static_cast<Binding*>(t->gpu);
        t->gpu = nullptr;
    }
    bound_.clear();
    dropScaledCopies(nullptr);
    for (auto& [path, shared] : byPath_)
        if (shared.tex) SDL_DestroyTexture(shared.tex);
    byPath_.clear();
    text_.reset();
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (--g_liveRenderers == 0 && TextureCache::get().onRelease == &SdlRenderer::releaseTexture)
        TextureCache::get().onRelease = nullptr;
}

Size SdlRenderer::outputSize() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return output_;
    return {float(w), float(h)};
}

void SdlRenderer::beginFrame() {
    if (Director* d = Director::peek())
        if (GLView* v = d->getOpenGLView(); v && v->hasDesignResolution()) design_ = v->getDesignResolutionSize();
    output_ = outputSize();
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    lastMergeable_ = false;
    // Scaled copies not drawn for a second go.
    if (++frame_ % 60 == 0)
        for (auto it = scaled_.begin(); it != scaled_.end();) {
            if (it->second.lastFrame + 60 < frame_) {
                if (it->second.tex) SDL_DestroyTexture(it->second.tex);
                it = scaled_.erase(it);
            } else {
                ++it;
            }
        }
    text_->newFrame();
}

Vec2 SdlRenderer::toPixels(Vec2 p) const {
    return {p.x * output_.width / design_.width, (design_.height - p.y) * output_.height / design_.height};
}

SdlRenderer::Batch& SdlRenderer::batchFor(const Texture* image, SDL_Texture* direct, bool mergeable) {
    if (mergeable && lastMergeable_ && !batches_.empty()) {
        Batch& last = batches_.back();
        if (last.image == image && last.direct == direct) return last;
    }
    Batch b;
    b.image = image;
    b.direct = direct;
    b.firstVertex = int(vertices_.size());
    b.firstIndex = int(indices_.size());
    batches_.push_back(b);
    lastMergeable_ = mergeable;
    return batches_.back();
}

void SdlRenderer::addQuad(Batch& b, const Vec2 corners[4], const SDL_FPoint uv[4], SDL_Color colour) {
    Vec2 px[4];
    for (int i = 0; i < 4; ++i) px[i] = toPixels(corners[i]);
    const auto [x0, x1] = std::minmax({px[0].x, px[1].x, px[2].x, px[3].x});
    const auto [y0, y1] = std::minmax({px[0].y, px[1].y, px[2].y, px[3].y});
    // A broken transform, or parked off the picture: nothing to draw.
    if (!std::isfinite(x1 - x0 + y1 - y0) || x1 < 0 || y1 < 0 || x0 > output_.width || y0 > output_.height) return;
    // SDL's software triangles overflow on large ones (wrong texels, even
    // reads outside the texture), so there a big quad goes in as a grid of
    // small ones. The quads are parallelograms: corners interpolate exactly.
    int nx = 1, ny = 1;
    if (software_) {
        nx = std::clamp(int(std::ceil((px[1] - px[0]).length() / kSoftwareCell)), 1, kMaxCells);
        ny = std::clamp(int(std::ceil((px[3] - px[0]).length() / kSoftwareCell)), 1, kMaxCells);
    }
    const int base = b.vertexCount;
    for (int j = 0; j <= ny; ++j) {
        const float fy = float(j) / float(ny);
        for (int i = 0; i <= nx; ++i) {
            const float fx = float(i) / float(nx);
            const Vec2 p = px[0] + (px[1] - px[0]) * fx + (px[3] - px[0]) * fy;
            const SDL_FPoint t{uv[0].x + (uv[1].x - uv[0].x) * fx + (uv[3].x - uv[0].x) * fy,
                               uv[0].y + (uv[1].y - uv[0].y) * fx + (uv[3].y - uv[0].y) * fy};
            vertices_.push_back({{p.x, p.y}, colour, t});
        }
    }
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const int bl = base + j * (nx + 1) + i, br = bl + 1, tl = bl + nx + 1, tr = tl + 1;
            for (int k : {bl, br, tr, bl, tr, tl}) indices_.push_back(k);
        }
    b.vertexCount += (nx + 1) * (ny + 1);
    b.indexCount += 6 * nx * ny;
}

bool SdlRenderer::blitUpright(const Texture* image, SDL_Texture* direct, SDL_Rect src, const Vec2 corners[4],
                              bool flipX, SDL_Color colour) {
    if (!software_) return false;
    Vec2 px[4];
    for (int i = 0; i < 4; ++i) px[i] = toPixels(corners[i]);
    // Upright: bottom edge horizontal, left edge vertical (mirrored is fine).
    constexpr float kTilt = 0.01f;
    if (std::fabs(px[1].y - px[0].y) > kTilt || std::fabs(px[3].x - px[0].x) > kTilt) return false;
    const float x0 = std::min(px[0].x, px[1].x), x1 = std::max(px[0].x, px[1].x);
    const float y0 = std::min(px[0].y, px[3].y), y1 = std::max(px[0].y, px[3].y);
    if (!std::isfinite(x1 - x0 + y1 - y0) || x1 < 0 || y1 < 0 || x0 > output_.width || y0 > output_.height)
        return true;  // nothing to draw
    int flip = SDL_FLIP_NONE;
    if ((px[1].x < px[0].x) != flipX) flip |= SDL_FLIP_HORIZONTAL;
    if (px[3].y > px[0].y) flip |= SDL_FLIP_VERTICAL;  // the top edge drawn below the bottom one
    Batch b;
    b.image = image;
    b.direct = direct;
    b.blit = true;
    b.src = src;
    b.dst = {x0, y0, x1 - x0, y1 - y0};
    b.flip = SDL_RendererFlip(flip);
    b.colour = colour;
    batches_.push_back(b);
    lastMergeable_ = false;
    return true;
}

void SdlRenderer::drawQuad(const Texture& tex, const Rect& src, const Rect& dst, const Affine& world, Color4B colour,
                           bool flipX) {
    if (!tex.ok || tex.width <= 0 || tex.height <= 0 || colour.a == 0) return;
    Vec2 corners[4];
    quadCorners(dst, world, corners);
    const SDL_Rect srcPx{int(std::lround(src.minX())), int(std::lround(src.minY())), int(std::lround(src.size.width)),
                         int(std::lround(src.size.height))};
    if (srcPx.w > 0 && srcPx.h > 0 && blitUpright(&tex, nullptr, srcPx, corners, flipX, sdlColour(colour))) return;
    // Texture rows run top down: the bottom of the rectangle is the source's
    // last row.
    float u0 = src.minX() / float(tex.width), u1 = src.maxX() / float(tex.width);
    const float vTop = src.minY() / float(tex.height), vBottom = src.maxY() / float(tex.height);
    if (flipX) std::swap(u0, u1);
    const SDL_FPoint uv[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
    addQuad(batchFor(&tex, nullptr, true), corners, uv, sdlColour(colour));
}

void SdlRenderer::drawParticles(const Texture* tex, const ParticleQuad* quads, std::size_t n, const Affine& world) {
    if (!quads || n == 0) return;
    const Texture* image = tex && tex->ok ? tex : nullptr;
    // One batch per system, even when the next system shares its texture.
    Batch& batch = batchFor(image, nullptr, false);
    constexpr SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (std::size_t i = 0; i < n; ++i) {
        const ParticleQuad& q = quads[i];
        if (q.colour.a == 0 || !(q.size > 0)) continue;
        Vec2 corners[4];
        particleCorners(q, world, corners);
        addQuad(batch, corners, uv, sdlColour(q.colour));
    }
}

void SdlRenderer::drawLabel(const Label& label, const Affine& world) {
    if (label.getOpacity() == 0) return;
    const TextTextures::Entry& e = text_->get(label);
    if (!e.tex) return;
    Vec2 corners[4];
    quadCorners(textPlacement(label, float(e.width), float(e.height)), world, corners);
    constexpr SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const Color3B c = label.getColor();
    addQuad(batchFor(nullptr, e.tex, true), corners, uv, {c.r, c.g, c.b, label.getOpacity()});
}

void SdlRenderer::fillScreen(Color4B colour) {
    if (colour.a == 0) return;
    const Vec2 corners[4] = {{0, 0}, {design_.width, 0}, {design_.width, design_.height}, {0, design_.height}};
    constexpr SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    addQuad(batchFor(nullptr, nullptr, false), corners, uv, sdlColour(colour));
}

std::size_t SdlRenderer::ScaledKeyHash::operator()(const ScaledKey& k) const {
    std::size_t h = std::hash<const void*>{}(k.tex);
    for (int v : {k.sx, k.sy, k.sw, k.sh, k.w, k.h, k.flip}) h = h * 1000003u ^ std::size_t(v);
    return h;
}

SDL_Texture* SdlRenderer::scaledCopy(SDL_Texture* t, const SDL_Rect& src, int w, int h, SDL_RendererFlip flip) {
    constexpr std::size_t kMaxCopies = 512;
    constexpr int kMaxSide = 4096;
    if (w > kMaxSide || h > kMaxSide) return nullptr;
    ScaledCopy& c = scaled_[ScaledKey{t, src.x, src.y, src.w, src.h, w, h, int(flip)}];
    const bool seenLastFrame = c.lastFrame + 1 >= frame_ && c.lastFrame != 0;
    c.lastFrame = frame_;
    if (c.tex) return c.tex;
    // A size seen once is likely a pulse passing through: draw it directly.
    if (!seenLastFrame || scaled_.size() > kMaxCopies) return nullptr;
    SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!copy) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, copy);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    const SDL_Rect whole{0, 0, w, h};
    SDL_RenderCopyEx(renderer_, t, &src, &whole, 0.0, nullptr, flip);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, previous);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    c.tex = copy;
    return copy;
}

void SdlRenderer::dropScaledCopies(SDL_Texture* of) {
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        if (of == nullptr || it->first.tex == of) {
            if (it->second.tex) SDL_DestroyTexture(it->second.tex);
            it = scaled_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderer::rasterise() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const Batch& b : batches_) {
        if (b.vertexCount == 0 && !b.blit) continue;
        SDL_Texture* t = b.direct;
        if (b.image) {
            t = textureOf(*b.image);
            if (!t) continue;
        }
        if (b.blit) {
            if (!t) continue;
            const int w = int(std::lround(b.dst.w)), h = int(std::lround(b.dst.h));
            const bool stretched = w != b.src.w || h != b.src.h || b.flip != SDL_FLIP_NONE;
            if (SDL_Texture* c = stretched && w > 0 && h > 0 ? scaledCopy(t, b.src, w, h, b.flip) : nullptr) {
                SDL_SetTextureColorMod(c, b.colour.r, b.colour.g, b.colour.b);
                SDL_SetTextureAlphaMod(c, b.colour.a);
                const SDL_Rect dst{int(std::lround(b.dst.x)), int(std::lround(b.dst.y)), w, h};
                SDL_RenderCopy(renderer_, c, nullptr, &dst);
                continue;
            }
            SDL_SetTextureColorMod(t, b.colour.r, b.colour.g, b.colour.b);
            SDL_SetTextureAlphaMod(t, b.colour.a);
            SDL_RenderCopyExF(renderer_, t, &b.src, &b.dst, 0.0, nullptr, b.flip);
            SDL_SetTextureColorMod(t, 255, 255, 255);
            SDL_SetTextureAlphaMod(t, 255);
            continue;
        }
        SDL_RenderGeometry(renderer_, t, vertices_.data() + b.firstVertex, b.vertexCount, indices_.data() + b.firstIndex,
                           b.indexCount);
    }
    SDL_RenderFlush(renderer_);
}

void SdlRenderer::endFrame() {
    if (isOffscreen()) {
        // Drawn when a picture is asked for, unless every frame should be.
        if (everyFrame_) rasterise();
        return;
    }
    rasterise();
    const Uint64 t0 = SDL_GetPerformanceCounter();
    SDL_RenderPresent(renderer_);
    presentSeconds_ = double(SDL_GetPerformanceCounter() - t0) / double(SDL_GetPerformanceFrequency());
}

bool SdlRenderer::saveScreenshot(const std::string& path) {
    // The last frame's triangles are kept until the next frame begins: drawn
    // again (in a window into the back buffer, which the next frame clears).
    rasterise();
    return writePng(path);
}

bool SdlRenderer::writePng(const std::string& path) {
    SDL_Surface* rgb = nullptr;
    if (isOffscreen()) {
        rgb = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGB24, 0);
    } else {
        const Size s = outputSize();
        rgb = SDL_CreateRGBSurfaceWithFormat(0, int(s.width), int(s.height), 24, SDL_PIXELFORMAT_RGB24);
        if (rgb && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, rgb->pixels, rgb->pitch) != 0) {
            SDL_FreeSurface(rgb);
            rgb = nullptr;
        }
    }
    const bool ok = rgb && IMG_SavePNG(rgb, path.c_str()) == 0;
    if (!ok) log::printf("engine", "cannot save %s: %s", path.c_str(), SDL_GetError());
    if (rgb) SDL_FreeSurface(rgb);
    return ok;
}

SDL_Texture* SdlRenderer::textureOf(const Texture& ct) {
    // The handle slot is ours to fill, also through the sprites' const view.
    Texture& t = const_cast<Texture&>(ct);
    auto* bound = static_cast<Binding*>(t.gpu);
    if (bound && bound->owner == this) return bound->tex;
    if (t.path.empty()) return nullptr;
    // One texture per file, whatever way its name was spelled.
    const std::string file = std::filesystem::path(t.path).lexically_normal().string();
    auto [it, fresh] = byPath_.try_emplace(file);
    Shared& shared = it->second;
    if (fresh) {
        // Pixels the cache kept are uploaded and dropped; otherwise the
        // file is read again, through the same checks.
        Image again;
        std::string problem = "no image decoder";
        int w = 0, h = 0;
        const Image* img = t.pixels && !t.pixels->argb.empty() ? t.pixels.get() : nullptr;
        if (!img && imageDecoder() && imageDecoder()->read(file, w, h, &again, problem)) img = &again;
        if (img) {
            shared.tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, img->width,
                                           img->height);
            if (shared.tex) SDL_UpdateTexture(shared.tex, nullptr, img->argb.data(), img->width * 4);
            else problem = SDL_GetError();
        }
        // The texture keeps its share of the pictures' budget: the uploaded
        // copy takes what the pixels did.
        t.pixels.reset();
        if (shared.tex) {
            SDL_SetTextureBlendMode(shared.tex, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(shared.tex, SDL_ScaleModeLinear);
        } else {
            log::printf("engine", "cannot draw %s: %s", t.name.c_str(), problem.c_str());
        }
    }
    // A texture another renderer holds is drawn from our own copy.
    if (!bound) {
        t.gpu = new Binding{this, shared.tex, file};
        ++shared.refs;
        bound_.insert(&t);
    }
    return shared.tex;
}

void SdlRenderer::unbind(Texture& t) {
    auto* b = static_cast<Binding*>(t.gpu);
    if (!b) return;
    bound_.erase(&t);
    if (auto it = byPath_.find(b->path); it != byPath_.end() && --it->second.refs <= 0) {
        if (it->second.tex) {
            dropScaledCopies(it->second.tex);
            SDL_DestroyTexture(it->second.tex);
        }
        byPath_.erase(it);
    }
    delete b;
    t.gpu = nullptr;
}

void SdlRenderer::releaseTexture(Texture& t) {
    if (auto* b = static_cast<Binding*>(t.gpu)) b->owner->unbind(t);
}

}  // namespace reef
