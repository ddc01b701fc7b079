#include "engine/render/file_name_overlay.h"

#include "engine/resources/texture_cache.h"

namespace reef {
namespace {
constexpr float kNameSize = 11;
constexpr std::size_t kMostNames = 512;  // a frame of particles and tiles stays readable and bounded
}  // namespace

void FileNameOverlay::beginFrame() {
    placed_.clear();
    inner_.beginFrame();
}

void FileNameOverlay::drawQuad(const Texture& tex, const Rect& src, const Rect& dst, const Affine& world,
                               Color4B colour, bool flipX) {
    inner_.drawQuad(tex, src, dst, world, colour, flipX);
    if (!on_ || tex.name.empty() || colour.a == 0 || placed_.size() >= kMostNames) return;
    const Rect box = world.applyRect(dst);
    placed_.push_back({&tex.name, {box.minX(), box.maxY()}});
}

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

void FileNameOverlay::endFrame() {
    if (on_) {
        for (const Placed& p : placed_) {
            Affine at;
            at.tx = p.topLeft.x + 2;
            at.ty = p.topLeft.y - 2;
            inner_.drawLabel(labelFor(*p.name), at);
        }
    }
    inner_.endFrame();
}

}  // namespace reef
