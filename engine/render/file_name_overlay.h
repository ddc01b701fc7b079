#pragma once
// A developer's view: while on, writes each image's file name over the
// place it was drawn, above everything (the fade too), so nothing hides a
// name. The director draws it after the frame's tree (Director::setOverlay);
// it only adds labels to the renderer's frame.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/frame_overlay.h"
#include "engine/scene/label.h"

namespace reef {

class FileNameOverlay : public FrameOverlay {
public:
    explicit FileNameOverlay(bool on = false) : on_(on) {}

    void setOn(bool on) { on_ = on; }
    bool isOn() const { return on_; }
    void toggle() { on_ = !on_; }

    void drawOver(Renderer& r, const std::vector<DrawItem>& drawn) override;

private:
    Label& labelFor(const std::string& name);

    bool on_;
    std::unordered_map<std::string, Ptr<Label>> labels_;
};

}  // namespace reef
