#include "engine/render/file_name_overlay.h"

#include "engine/resources/texture_cache.h"

namespace reef {
namespace {
constexpr float kNameSize = 11;
constexpr std::size_t kMostNames = 512;  // a frame of particles and tiles stays readable and bounded

// Where the frame's named images went: the nodes drawn again into this,
// which keeps their quads and draws nothing.
class NamedPlaces : public Renderer {
public:
    struct Placed {
        const std::string* name;
        Vec2 topLeft;  // design space, y up
    };
    std::vector<Placed> placed;

    void drawQuad(const Texture& tex, const Rect&, const Rect& dst, const Affine& world, Color4B colour,
                  bool) override {
        if (tex.name.empty() || colour.a == 0 || placed.size() >= kMostNames) return;
        const Rect box = world.applyRect(dst);
        placed.push_back({&tex.name, {box.minX(), box.maxY()}});
    }
    void drawParticles(const Texture*, const ParticleQuad*, std::size_t, const Affine&) override {}
    void drawLabel(const Label&, const Affine&) override {}
    void fillScreen(Color4B) override {}
};
}  // namespace

Label& FileNameOverlay::labelFor(const std::string& name) {
    Ptr<Label>& label = labels_[name];
    if (!label) {
        label = Label::createWithSystemFont(name, "", kNameSize);
        label->setAnchorPoint({0, 1});
        label->setTextColor({255, 240, 120, 255});
        label->enableOutline({0, 0, 0, 255}, 2);
    }
    return *label;
}

void FileNameOverlay::drawOver(Renderer& r, const std::vector<DrawItem>& drawn) {
    if (!on_) return;
    NamedPlaces places;
    for (const DrawItem& it : drawn) it.node->draw(places, it.world);
    for (const NamedPlaces::Placed& p : places.placed) {
        Affine at;
        at.tx = p.topLeft.x + 2;
        at.ty = p.topLeft.y - 2;
        r.drawLabel(labelFor(*p.name), at);
    }
}

}  // namespace reef
