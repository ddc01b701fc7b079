#pragma once
// The page's canvas as the renderer of a scripted run: draws through SDL
// (WebGL) and, where a script asks for a screenshot, stops the run so the
// page can take the picture of the frame on the canvas (see web_main.cpp).
#include <functional>
#include <memory>
#include <string>

#include "engine/render/renderer.h"

namespace reef {
class SdlRenderer;
}

class CanvasRenderer final : public reef::Renderer {
public:
    using ScreenshotHook = std::function<void(const std::string& name)>;
    CanvasRenderer(reef::SdlRenderer& inner, ScreenshotHook hook) : inner_(inner), hook_(std::move(hook)) {}

    void beginFrame() override;
    void drawQuad(const reef::Texture& tex, const reef::Rect& src, const reef::Rect& dst, const reef::Affine& world,
                  reef::Color4B colour, bool flipX) override;
    void drawParticles(const reef::Texture* tex, const reef::ParticleQuad* quads, std::size_t n,
                       const reef::Affine& world) override;
    void drawLabel(const reef::Label& label, const reef::Affine& world) override;
    void fillScreen(reef::Color4B colour) override;
    void endFrame() override;
    // Hands the picture's name (the file name without folder and .png) to the page.
    bool saveScreenshot(const std::string& path) override;

private:
    reef::SdlRenderer& inner_;
    ScreenshotHook hook_;
};
