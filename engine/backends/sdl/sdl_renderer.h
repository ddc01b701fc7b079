#pragma once
// Draws the engine's frames with SDL's textured triangles, so any node
// transform (rotation, negative or uneven scale) comes out right.
//
// World transforms arrive in the design space (origin bottom left, y up);
// vertices go out in target pixels, stretched by frame / design in x and y
// and flipped in y.
//
// Two targets: a window (drawn and shown at the end of every frame) and an
// offscreen picture. A frame's triangles are kept until the next frame
// begins, so a screenshot draws the last frame again; the offscreen target
// draws only then, which keeps a headless run on the virtual clock fast.
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <SDL.h>

#include "engine/render/renderer.h"

namespace reef {

class TextTextures;

class SdlRenderer : public Renderer {
public:
    // Draws into a window through an accelerated renderer (vsync when
    // asked), or SDL's software one when no accelerated one opens. Null
    // (with a log line) when neither opens. The window stays the caller's.
    static std::unique_ptr<SdlRenderer> forWindow(SDL_Window* window, bool vsync);
    // Takes over a renderer already made for a window.
    static std::unique_ptr<SdlRenderer> wrap(SDL_Renderer* renderer);
    // Draws into a width x height picture; needs no video subsystem.
    static std::unique_ptr<SdlRenderer> offscreen(int width, int height);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void beginFrame() override;
    void drawQuad(const Texture& tex, const Rect& src, const Rect& dst, const Affine& world, Color4B colour,
                  bool flipX) override;
    void drawParticles(const Texture* tex, const ParticleQuad* quads, std::size_t n, const Affine& world) override;
    void drawLabel(const Label& label, const Affine& world) override;
    void fillScreen(Color4B colour) override;
    void endFrame() override;
    // The last frame drawn, as a PNG.
    bool saveScreenshot(const std::string& path) override;

    // The design area the world transforms use (default 1024 x 768; the
    // director's design resolution wins when one is set).
    void setDesignSize(Size s) { design_ = s; }
    Size designSize() const { return design_; }
    // Target size in pixels.
    Size outputSize() const;
    bool isOffscreen() const { return surface_ != nullptr; }
    // Offscreen: rasterise every frame too (what drawing costs, for
    // benchmarks), not only for screenshots.
    void setDrawEveryFrame(bool on) { everyFrame_ = on; }
    bool isSoftware() const { return software_; }
    SDL_Renderer* sdl() const { return renderer_; }
    // Geometry calls the current (or last) frame makes: what a frame costs.
    std::size_t batchCount() const { return batches_.size(); }
    // Files with a texture now.
    std::size_t liveTextures() const { return byPath_.size(); }
    // Time the last present took (the wait for the screen with vsync).
    double lastPresentSeconds() const { return presentSeconds_; }

    // Frees a texture's handle (installed as TextureCache::onRelease).
    static void releaseTexture(Texture& t);

private:
    struct Binding;
    struct Batch {
        const Texture* image = nullptr;  // nullptr: untextured or text
        SDL_Texture* direct = nullptr;   // text textures (owned by the text cache)
        int firstVertex = 0, vertexCount = 0;
        int firstIndex = 0, indexCount = 0;
        // An upright quad in software: one blit instead of triangles.
        bool blit = false;
        SDL_Rect src{};
        SDL_FRect dst{};
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        SDL_Color colour{255, 255, 255, 255};
    };
    // Software drawing of a quad with no rotation or shear as a blit; false
    // when the quad needs triangles.
    bool blitUpright(const Texture* image, SDL_Texture* direct, SDL_Rect src, const Vec2 corners[4], bool flipX,
                     SDL_Color colour);
    SdlRenderer(SDL_Renderer* r, SDL_Surface* target);

    Vec2 toPixels(Vec2 design) const;
    void addQuad(Batch& b, const Vec2 corners[4], const SDL_FPoint uv[4], SDL_Color colour);
    Batch& batchFor(const Texture* image, SDL_Texture* direct, bool mergeable);
    void rasterise();
    SDL_Texture* textureOf(const Texture& t);
    void unbind(Texture& t);
    bool writePng(const std::string& path);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen target
    bool software_ = false;           // SDL's software rasteriser draws
    bool everyFrame_ = false;
    Size design_{1024, 768};
    Size output_{1024, 768};
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Batch> batches_;
    bool lastMergeable_ = false;
    double presentSeconds_ = 0;

    struct Shared {
        SDL_Texture* tex = nullptr;  // nullptr: the file would not load
        int refs = 0;
    };
    std::unordered_map<std::string, Shared> byPath_;
    // Software drawing: images that keep showing at one scaled size are
    // stretched once into a copy that is then blitted without scaling.
    struct ScaledKey {
        SDL_Texture* tex;
        int sx, sy, sw, sh, w, h, flip;
        bool operator==(const ScaledKey&) const = default;
    };
    struct ScaledKeyHash {
        std::size_t operator()(const ScaledKey& k) const;
    };
    struct ScaledCopy {
        SDL_Texture* tex = nullptr;  // null until the size was seen twice in a row
        std::uint64_t lastFrame = 0;
    };
    std::unordered_map<ScaledKey, ScaledCopy, ScaledKeyHash> scaled_;
    std::uint64_t frame_ = 0;
    SDL_Texture* scaledCopy(SDL_Texture* t, const SDL_Rect& src, int w, int h, SDL_RendererFlip flip);
    void dropScaledCopies(SDL_Texture* of);
    std::unordered_set<Texture*> bound_;
    std::unique_ptr<TextTextures> text_;
};

}  // namespace reef
