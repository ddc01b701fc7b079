#include "engine/automation/dump.h"

#include <vector>

#include "engine/director/director.h"
#include "engine/platform/trace.h"
#include "engine/scene/label.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

namespace reef {

namespace {
const char* typeOf(Node* n) {
    switch (n->kind()) {
        case NodeKind::Sprite: return "sprite";
        case NodeKind::Label: return "label";
        case NodeKind::Particles: return "particles";
        case NodeKind::Progress: return "progress";
        case NodeKind::Layer:
        case NodeKind::Scene: return "layer";
        case NodeKind::Node: break;
    }
    return "node";
}

void num(std::string& out, const char* key, double v) {
    out += ",\"";
    out += key;
    out += "\":";
    trace::appendJsonNumber(out, v);
}

void visit(Node* n, const Affine& parentWorld, std::vector<int>& path, std::string& out, bool& first) {
    const Affine world = parentWorld * n->nodeToParentTransform();
    const auto& kids = n->getChildren();
    std::size_t i = 0;
    auto child = [&](std::size_t k) {
        path.push_back(int(k));
        visit(kids[k].get(), world, path, out, first);
        path.pop_back();
    };
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) child(i);
    out += first ? "{" : ",{";
    first = false;
    out += "\"path\":[";
    for (std::size_t k = 0; k < path.size(); ++k) out += (k ? "," : "") + std::to_string(path[k]);
    out += "],\"type\":\"";
    out += typeOf(n);
    out += "\",\"image\":";
    if (n->kind() == NodeKind::Sprite && !static_cast<Sprite*>(n)->getImageFile().empty())
        trace::appendJsonString(out, static_cast<Sprite*>(n)->getImageFile());
    else
        out += "null";
    out += ",\"text\":";
    if (n->kind() == NodeKind::Label) trace::appendJsonString(out, static_cast<Label*>(n)->getString());
    else out += "null";
    num(out, "x", n->getPositionX());
    num(out, "y", n->getPositionY());
    num(out, "sx", n->getScaleX());
    num(out, "sy", n->getScaleY());
    num(out, "rot", n->getRotation());
    num(out, "opacity", n->getOpacity());
    out += ",\"visible\":";
    out += n->isVisible() ? "true" : "false";
    num(out, "z", n->getLocalZOrder());
    num(out, "gz", n->getGlobalZOrder());
    const Size s = n->getContentSize();
    const Rect box = world.applyRect(Rect(0, 0, s.width, s.height));
    out += ",\"box\":[";
    trace::appendJsonNumber(out, box.minX());
    out += ',';
    trace::appendJsonNumber(out, box.minY());
    out += ',';
    trace::appendJsonNumber(out, box.size.width);
    out += ',';
    trace::appendJsonNumber(out, box.size.height);
    out += ']';
    num(out, "actions", n->getNumberOfRunningActions());
    out += '}';
    for (; i < kids.size(); ++i) child(i);
}
}  // namespace

std::string dumpNodesJson(Node* scene) {
    std::string out = "[";
    if (scene) {
        std::vector<int> path;
        bool first = true;
        visit(scene, Affine(), path, out, first);
    }
    out += ']';
    return out;
}

void traceDump() {
    Director* d = Director::getInstance();
    trace::Event("dump").raw("nodes", dumpNodesJson(d->getActiveScene()));
}

}  // namespace reef
