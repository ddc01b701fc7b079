/*
 * Collects a frame as one vertex array, one index array and a list of batches over them, and
 * issues the draw calls only in rasterise. beginFrame empties the lists, the draw methods pass
 * their quads through batchFor and addQuad, and endFrame or saveScreenshot plays the result.
 * Batches hold plain pointers to images and text textures, so those must outlive any replay of the
 * frame. Image textures are made at first drawing in textureOf, shared by file path with a count
 * of users, and given up through the texture cache's release hook.
 */
#include "engine/backends/sdl/sdl_renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/platform/log.h"
#include "engine/render/quad_corners.h"
#include "engine/resources/image_decoder.h"
#include "engine/resources/texture_cache.h"
#include "engine/scene/label.h"
#include "engine/text/text_raster.h"
#include "engine/backends/sdl/text_textures.h"

namespace reef {

namespace {
// Counts renderers so that the last one destroyed can take the shared release hook down.
int g_liveRenderers = 0;

SDL_Color sdlColour(Color4B c) { return {c.r, c.g, c.b, c.a}; }
}  // namespace

// Hangs on Texture::gpu while a renderer holds that texture. The path is the key into the owner's
// byPath_, kept here so unbind finds the same entry again.
struct SdlRenderer::Binding {
    SdlRenderer* owner;
    SDL_Texture* tex;
    std::string path;
};

std::unique_ptr<SdlRenderer> SdlRenderer::forWindow(SDL_Window* window, bool vsync) {
    if (!window) return nullptr;
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!r) {
        log::printf("engine", "no accelerated renderer: %s", SDL_GetError());
        return nullptr;
    }
    return wrap(r);
}

// Ownership of r passes to the result, whose destructor destroys it. Plain new is used because the
// constructor is private and make_unique could not reach it.
std::unique_ptr<SdlRenderer> SdlRenderer::wrap(SDL_Renderer* r) {
    if (!r) return nullptr;
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r));
}

SdlRenderer::SdlRenderer(SDL_Renderer* r) : renderer_(r) {
    // Untextured quads blend by this renderer mode; textured ones follow the mode of their own
    // texture, set in textureOf.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    text_ = std::make_unique<TextTextures>(renderer_);
    output_ = outputSize();
    // The hook is one static function for all renderers: it finds the right one through the
    // binding's owner, so installing it again for a second renderer changes nothing.
    TextureCache::get().onRelease = &SdlRenderer::releaseTexture;
    ++g_liveRenderers;
}

SdlRenderer::~SdlRenderer() {
    // Textures can outlive the renderer, so their handles are cleared here; a stale one would send
    // a later release to a dead owner.
    for (Texture* t : bound_) {
        delete static_cast<Binding*>(t->gpu);
        t->gpu = nullptr;
    }
    bound_.clear();
    for (auto& [path, shared] : byPath_)
        if (shared.tex) SDL_DestroyTexture(shared.tex);
    byPath_.clear();
    // Text textures belong to renderer_ and must go before it does.
    text_.reset();
    SDL_DestroyRenderer(renderer_);
    if (--g_liveRenderers == 0 && TextureCache::get().onRelease == &SdlRenderer::releaseTexture)
        TextureCache::get().onRelease = nullptr;
}

Size SdlRenderer::outputSize() const {
    int w = 0, h = 0;
    // A failed query or an empty size gives the last good size, so the pixel mapping never works
    // with a zero target.
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return output_;
    return {float(w), float(h)};
}

void SdlRenderer::beginFrame() {
    design_ = frameDesignSize(design_);
    output_ = outputSize();
    vertices_.clear();
    indices_.clear();
    // The old batches go before newFrame below, which may drop text textures they point to.
    batches_.clear();
    lastMergeable_ = false;
    text_->newFrame();
}

SdlRenderer::Batch& SdlRenderer::batchFor(const Texture* image, SDL_Texture* direct, bool mergeable) {
    // Only the newest batch can be joined, which keeps the painting order: images A, A, B, A give
    // three batches, not two. Both the old and the new request must be mergeable.
    if (mergeable && lastMergeable_ && !batches_.empty()) {
        Batch& last = batches_.back();
        if (last.image == image && last.direct == direct) return last;
    }
    Batch b;
    b.image = image;
    b.direct = direct;
    // The batch starts at the current ends of the arrays, so its quads must be added before
    // another batch is opened. The returned reference holds until the next push into batches_.
    b.firstVertex = int(vertices_.size());
    b.firstIndex = int(indices_.size());
    batches_.push_back(b);
    lastMergeable_ = mergeable;
    return batches_.back();
}

void SdlRenderer::addQuad(Batch& b, const Vec2 corners[4], const SDL_FPoint uv[4], SDL_Color colour) {
    Vec2 px[4];
    for (int i = 0; i < 4; ++i) px[i] = designToPixels(corners[i], design_, output_);
    // The extents are summed below so that one finiteness test covers both axes. Quads that only
    // touch or partly cross the picture's edge are kept whole.
    const auto [x0, x1] = std::minmax({px[0].x, px[1].x, px[2].x, px[3].x});
    const auto [y0, y1] = std::minmax({px[0].y, px[1].y, px[2].y, px[3].y});
    // A broken transform, or parked off the picture: nothing to draw.
    if (!std::isfinite(x1 - x0 + y1 - y0) || x1 < 0 || y1 < 0 || x0 > output_.width || y0 > output_.height) return;
    // Indices count from the batch's first vertex, because rasterise passes a pointer to that
    // vertex. The second quad of a batch has base 4 and adds 4, 5, 6, 4, 6, 7.
    const int base = b.vertexCount;
    for (int i = 0; i < 4; ++i) vertices_.push_back({{px[i].x, px[i].y}, colour, uv[i]});
    for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
    b.vertexCount += 4;
    b.indexCount += 6;
}

void SdlRenderer::drawQuad(const Texture& tex, const Rect& src, const Rect& dst, const Affine& world, Color4B colour,
                           bool flipX) {
    if (!tex.ok || tex.width <= 0 || tex.height <= 0 || colour.a == 0) return;
    Vec2 corners[4];
    quadCorners(dst, world, corners);
    // Texture rows run top down: the bottom of the rectangle is the source's
    // last row.
    float u0 = src.minX() / float(tex.width), u1 = src.maxX() / float(tex.width);
    const float vTop = src.minY() / float(tex.height), vBottom = src.maxY() / float(tex.height);
    // Mirroring swaps the source columns and leaves the corners alone. In a 64 pixel wide texture,
    // a source from 16 to 32 gives u 0.25 to 0.5, and flipped 0.5 to 0.25.
    if (flipX) std::swap(u0, u1);
    const SDL_FPoint uv[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
    // The batch is opened before addQuad decides whether the quad is visible, so a batch may stay
    // empty; rasterise skips those.
    addQuad(batchFor(&tex, nullptr, true), corners, uv, sdlColour(colour));
}

void SdlRenderer::drawParticles(const Texture* tex, const ParticleQuad* quads, std::size_t n, const Affine& world) {
    if (!quads || n == 0) return;
    // Without a usable texture the particles are still drawn, as plain coloured quads.
    const Texture* image = tex && tex->ok ? tex : nullptr;
    // One batch per system, even when the next system shares its texture.
    Batch& batch = batchFor(image, nullptr, false);
    constexpr SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (std::size_t i = 0; i < n; ++i) {
        const ParticleQuad& q = quads[i];
        // Written as a negated comparison so that a NaN size is skipped too.
        if (q.colour.a == 0 || !(q.size > 0)) continue;
        Vec2 corners[4];
        particleCorners(q, world, corners);
        addQuad(batch, corners, uv, sdlColour(q.colour));
    }
}

void SdlRenderer::drawLabel(const Label& label, const Affine& world) {
    if (label.getOpacity() == 0) return;
    const TextTextures::Entry& e = text_->get(label);
    // The entry has no texture when there is nothing to draw. Going on would add an untextured
    // batch, which paints a solid box.
    if (!e.tex) return;
    Vec2 corners[4];
    quadCorners(textPlacement(label, float(e.width), float(e.height)), world, corners);
    constexpr SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const Color3B c = label.getColor();
    addQuad(batchFor(nullptr, e.tex, true), corners, uv, {c.r, c.g, c.b, label.getOpacity()});
}

void SdlRenderer::fillScreen(Color4B colour) {
    if (colour.a == 0) return;
    // Corners run from the bottom left counterclockwise in design space, the order addQuad's two
    // triangles and the texture coordinates expect.
    const Vec2 corners[4] = {{0, 0}, {design_.width, 0}, {design_.width, design_.height}, {0, design_.height}};
    constexpr SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    addQuad(batchFor(nullptr, nullptr, false), corners, uv, sdlColour(colour));
}

void SdlRenderer::rasterise() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const Batch& b : batches_) {
        if (b.vertexCount == 0) continue;
        SDL_Texture* t = b.direct;
        if (b.image) {
            // Image batches find their texture only now, so a file's first drawing also pays for
            // its upload.
            t = textureOf(*b.image);
            // SDL takes a null texture as untextured, so a failed image would otherwise show as a
            // filled rectangle.
            if (!t) continue;
        }
        SDL_RenderGeometry(renderer_, t, vertices_.data() + b.firstVertex, b.vertexCount, indices_.data() + b.firstIndex,
                           b.indexCount);
    }
    // Hands the queued commands on before endFrame starts its clock, so that submitting them is
    // not counted as present time.
    SDL_RenderFlush(renderer_);
}

void SdlRenderer::endFrame() {
    rasterise();
    const Uint64 t0 = SDL_GetPerformanceCounter();
    SDL_RenderPresent(renderer_);
    presentSeconds_ = double(SDL_GetPerformanceCounter() - t0) / double(SDL_GetPerformanceFrequency());
}

bool SdlRenderer::saveScreenshot(const std::string& path) {
    // The last frame's triangles are kept until the next frame begins: drawn
    // again into the back buffer (which the next frame clears) and read back.
    rasterise();
    const Size s = outputSize();
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, int(s.width), int(s.height), 24, SDL_PIXELFORMAT_RGB24);
    // The tests run left to right and stop at the first failure, so a null surface is never read
    // into.
    const bool ok = rgb && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, rgb->pixels, rgb->pitch) == 0 &&
                    IMG_SavePNG(rgb, path.c_str()) == 0;
    if (!ok) log::printf("engine", "cannot save %s: %s", path.c_str(), SDL_GetError());
    if (rgb) SDL_FreeSurface(rgb);
    return ok;
}

SDL_Texture* SdlRenderer::textureOf(const Texture& ct) {
    // The handle slot is ours to fill, also through the sprites' const view.
    Texture& t = const_cast<Texture&>(ct);
    auto* bound = static_cast<Binding*>(t.gpu);
    // A binding made by another renderer is no use here: its SDL texture works only with the
    // renderer that created it.
    if (bound && bound->owner == this) return bound->tex;
    if (t.path.empty()) return nullptr;
    // One texture per file, whatever way its name was spelled.
    const std::string file = std::filesystem::path(t.path).lexically_normal().string();
    // "./a.png" and "a.png" arrive here as the same key. An entry whose load failed stays with a
    // null texture, so the file is not read again on every frame while the entry lives.
    auto [it, fresh] = byPath_.try_emplace(file);
    Shared& shared = it->second;
    if (fresh) {
        // Pixels the cache kept are uploaded and dropped; otherwise the
        // file is read again, through the same checks.
        Image again;
        std::string problem = "no image decoder";
        int w = 0, h = 0;
        // img may point into t.pixels, so it must not be used after the pixels are reset below.
        const Image* img = t.pixels && !t.pixels->argb.empty() ? t.pixels.get() : nullptr;
        if (!img && imageDecoder() && imageDecoder()->read(file, w, h, &again, problem)) img = &again;
        if (img) {
            shared.tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, img->width,
                                           img->height);
            // Rows are packed without padding, four bytes a pixel: an image 100 wide has a pitch
            // of 400.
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
        // A failed load is bound as well, so later draws return its null at the first check and
        // unbind still counts it off.
        t.gpu = new Binding{this, shared.tex, file};
        ++shared.refs;
        bound_.insert(&t);
    }
    return shared.tex;
}

// Drops one user of the file's texture. With two Textures on one file the first unbind takes refs
// from 2 to 1 and the second destroys the SDL texture.
void SdlRenderer::unbind(Texture& t) {
    auto* b = static_cast<Binding*>(t.gpu);
    if (!b) return;
    bound_.erase(&t);
    if (auto it = byPath_.find(b->path); it != byPath_.end() && --it->second.refs <= 0) {
        if (it->second.tex) SDL_DestroyTexture(it->second.tex);
        byPath_.erase(it);
    }
    delete b;
    t.gpu = nullptr;
}

void SdlRenderer::releaseTexture(Texture& t) {
    // A texture that was never drawn has no binding and needs nothing.
    if (auto* b = static_cast<Binding*>(t.gpu)) b->owner->unbind(t);
}

}  // namespace reef
