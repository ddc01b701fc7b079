#pragma once
// A developer's view: passes every drawing call on to another renderer and,
// while on, writes each image's file name over the place it was drawn, at
// the end of the frame (above everything, so nothing hides a name).
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/label.h"

namespace reef {

class FileNameOverlay : public Renderer {
public:
    explicit FileNameOverlay(Renderer& inner, bool on = false) : inner_(inner), on_(on) {}

    void setOn(bool on) { on_ = on; }
    bool isOn() const { return on_; }
    void toggle() { on_ = !on_; }

    void beginFrame() override;
    void drawQuad(const Texture& tex, const Rect& src, const Rect& dst, const Affine& world, Color4B colour,
                  bool flipX) override;
    void drawParticles(const Texture* tex, const ParticleQuad* quads, std::size_t n, const Affine& world) override {
        inner_.drawParticles(tex, quads, n, world);
    }
    void drawLabel(const Label& label, const Affine& world) override { inner_.drawLabel(label, world); }
    void fillScreen(Color4B colour) override { inner_.fillScreen(colour); }
    void screenChanged() override { inner_.screenChanged(); }
    void endFrame() override;
    bool saveScreenshot(const std::string& path) override { return inner_.saveScreenshot(path); }

private:
    struct Placed {
        const std::string* name;
        Vec2 topLeft;  // design space, y up
    };
    Label& labelFor(const std::string& name);

    Renderer& inner_;
    bool on_;
    std::vector<Placed> placed_;
    std::unordered_map<std::string, Ptr<Label>> labels_;
};

}  // namespace reef
