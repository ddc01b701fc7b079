#pragma once
// The GPU path: draws the engine's frames into a window with SDL's textured
// triangles, so any node transform (rotation, negative or uneven scale)
// comes out right. Software drawing is pixman's (PixmanRenderer).
//
// World transforms arrive in the design space (origin bottom left, y up);
// vertices go out in window pixels (see quad_corners.h). A frame's
// triangles are kept until the next frame begins, so a screenshot draws the
// last frame again and reads it back.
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
    // asked); null (with a log line) when none opens. The window stays the
    // caller's.
    static std::unique_ptr<SdlRenderer> forWindow(SDL_Window* window, bool vsync);
    // Takes over a renderer already made for a window.
    static std::unique_ptr<SdlRenderer> wrap(SDL_Renderer* renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void beginFrame() override;
    void drawQuad(const Texture& tex, const Rect& src, const Rect& dst, const Affine& world, Color4B colour,
                  bool flipX) override;
    void drawParticles(const Texture* tex, const ParticleQuad* quads, std::size_t n, const Affine& world) override;
    void drawLabel(const Label& label, const Affine& world) override;
    void fillScreen(Color4B colour) override;
    // Draws the frame and shows it.
    void endFrame() override;
    // The last frame drawn, as a PNG.
    bool saveScreenshot(const std::string& path) override;

    // The design area the world transforms use (default 1024 x 768; the
    // director's design resolution wins when one is set).
    void setDesignSize(Size s) { design_ = s; }
    Size designSize() const { return design_; }
    // Target size in pixels.
    Size outputSize() const;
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
    };
    explicit SdlRenderer(SDL_Renderer* r);

    void addQuad(Batch& b, const Vec2 corners[4], const SDL_FPoint uv[4], SDL_Color colour);
    Batch& batchFor(const Texture* image, SDL_Texture* direct, bool mergeable);
    void rasterise();
    SDL_Texture* textureOf(const Texture& t);
    void unbind(Texture& t);

    SDL_Renderer* renderer_ = nullptr;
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
    std::unordered_set<Texture*> bound_;
    std::unique_ptr<TextTextures> text_;
};

}  // namespace reef
