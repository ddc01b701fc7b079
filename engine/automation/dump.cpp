/*
 * Walks a node tree once, turning it into JSON by appending to one string, then builds the screen
 * report from what the walk collected. walk() starts visit() at the root; visit() recurses with
 * the world transform, writes one object per node and fills a shared Walk with the text, the node
 * paths and the nodes that report themselves. screenJson() looks paths up by node address, so it
 * needs a Walk of the same scene, unchanged since. The field helpers write a leading comma, so the
 * first field of an object is written by hand.
 */
#include "engine/automation/dump.h"

#include <unordered_map>
#include <vector>

#include "engine/actions/action.h"
#include "engine/automation/inspect.h"
#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/platform/trace.h"
#include "engine/scene/label.h"
#include "engine/scene/node_actions.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

namespace reef {

namespace {
// A scene shares the "layer" name, so the root is told by its empty path and not by its type.
// Without a default case a compiler can warn when a new NodeKind is missing here; until it is
// added, such a node shows as "node".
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

const char* hAlignName(TextHAlign a) {
    switch (a) {
        case TextHAlign::Left: return "left";
        case TextHAlign::Center: return "center";
        case TextHAlign::Right: return "right";
    }
    // Reached only by a value outside the enumerators; it falls back to left so that the JSON
    // still gets a string.
    return "left";
}

const char* vAlignName(TextVAlign a) {
    switch (a) {
        case TextVAlign::Top: return "top";
        case TextVAlign::Center: return "center";
        case TextVAlign::Bottom: return "bottom";
    }
    return "top";
}

// Writes the comma before the name, so it may only follow an earlier field of the same object; as
// the first field it would give "{,". The name is not escaped, so it must hold no quote or
// backslash.
void key(std::string& out, const char* k) {
    out += ",\"";
    out += k;
    out += "\":";
}

void num(std::string& out, const char* k, double v) {
    key(out, k);
    trace::appendJsonNumber(out, v);
}

void str(std::string& out, const char* k, std::string_view v) {
    key(out, k);
    trace::appendJsonString(out, v);
}

void boolean(std::string& out, const char* k, bool v) {
    key(out, k);
    out += v ? "true" : "false";
}

// [a, b, ...] of numbers.
void list(std::string& out, const char* k, std::initializer_list<double> vs) {
    key(out, k);
    out += '[';
    bool first = true;
    for (double v : vs) {
        if (!first) out += ',';
        first = false;
        trace::appendJsonNumber(out, v);
    }
    out += ']';
}

// Each number is a child index, from the root down: {2, 0} gives [2,0], the first child of the
// root's third child. The root has an empty path and gives [].
void pathJson(std::string& out, const std::vector<int>& path) {
    out += '[';
    for (std::size_t k = 0; k < path.size(); ++k) {
        if (k) out += ',';
        out += std::to_string(path[k]);
    }
    out += ']';
}

// Actions counted as running, in the order they were started.
void running(std::string& out, Node* n) {
    key(out, "running");
    out += '[';
    bool first = true;
    for (const RunningAction& r : n->actionsInternal()) {
        const Action* a = r.action.get();
        // Finished and cancelled actions can still be in the list. As any entry may be skipped,
        // the first flag places the commas, not the loop position.
        if (a->isDone() || a->cancelled()) continue;
        out += first ? "{" : ",{";
        first = false;
        out += "\"kind\":";
        trace::appendJsonString(out, a->name());
        num(out, "tag", a->getTag());
        num(out, "elapsed", r.elapsed);
        num(out, "duration", a->duration());  // endless: null
        out += '}';
    }
    out += ']';
}

// Adds the fields that only some kinds have. The casts are unchecked and rely on kind() telling
// the real class: a node that answers Label without being a Label would be undefined behaviour
// here.
void kindFields(std::string& out, Node* n) {
    switch (n->kind()) {
        case NodeKind::Progress: {
            auto* p = static_cast<ProgressTimer*>(n);
            num(out, "percent", p->getPercentage());
            str(out, "bar_type", p->getType() == ProgressTimer::Type::Bar ? "bar" : "radial");
            list(out, "midpoint", {p->getMidpoint().x, p->getMidpoint().y});
            list(out, "rate", {p->getBarChangeRate().x, p->getBarChangeRate().y});
            break;
        }
        case NodeKind::Particles: {
            auto* p = static_cast<ParticleSystem*>(n);
            key(out, "file");
            if (p->file().empty()) out += "null";
            else trace::appendJsonString(out, p->file());
            boolean(out, "emitting", p->isActive());
            num(out, "live", double(p->particleCount()));
            // Particles live in the system's own space and move with it.
            str(out, "position_type", "grouped");
            break;
        }
        case NodeKind::Label: {
            auto* l = static_cast<Label*>(n);
            str(out, "font", l->fontName());  // as the game named it, not where it was found
            num(out, "size", l->fontSize());
            num(out, "outline", l->outlineWidth());
            const Color4B oc = l->outlineColour();
            list(out, "outline_color", {double(oc.r), double(oc.g), double(oc.b), double(oc.a)});
            list(out, "dims", {l->dimensions().width, l->dimensions().height});
            key(out, "align");
            out += "[\"";
            out += hAlignName(l->hAlign());
            out += "\",\"";
            out += vAlignName(l->vAlign());
            out += "\"]";
            break;
        }
        default: break;
    }
}

// Null covers a kind without an image, a progress timer without a sprite and a sprite without a
// file name. Otherwise the pointer leads to the sprite's own string, so use it before the sprite
// changes or goes away.
const std::string* imageOf(Node* n) {
    const Sprite* s = nullptr;
    if (n->kind() == NodeKind::Sprite) s = static_cast<Sprite*>(n);
    else if (n->kind() == NodeKind::Progress) s = static_cast<ProgressTimer*>(n)->getSprite();
    return s && !s->getImageFile().empty() ? &s->getImageFile() : nullptr;
}

// State shared by all visit() calls of one walk. The maps hold bare node addresses and keep
// nothing alive, so a Walk must not be used after nodes of its tree are gone.
struct Walk {
    std::string out;
    bool first = true;
    // Used as a stack: it holds the path of the node being visited, and paths takes a copy of it.
    std::vector<int> path;
    // Where each inspectable node and each listener's node sits.
    std::unordered_map<const Node*, std::vector<int>> paths;
    std::vector<std::pair<const Node*, const Inspectable*>> inspectables;
};

// Writes the children with negative local z, then the node, then the others. This needs a child
// list sorted by local z, because the first loop stops at the first child that is not negative and
// the second goes on from there. With z values -2, -1, 0, 3, two children come before their parent
// and two after.
void visit(Node* n, const Affine& parentWorld, Walk& w) {
    std::string& out = w.out;
    const Affine world = parentWorld * n->nodeToParentTransform();
    const auto& kids = n->getChildren();
    std::size_t i = 0;
    auto child = [&](std::size_t k) {
        // Pushed before and popped after the child, so that the node's own path is back in place
        // when the first loop ends and each sibling starts from the same prefix.
        w.path.push_back(int(k));
        visit(kids[k].get(), world, w);
        w.path.pop_back();
    };
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) child(i);
    w.paths.emplace(n, w.path);
    // Inspectable is not a base of Node, so only a run-time cast can find it. Both pointers are
    // kept: the node for looking up its path, the interface for asking its state.
    if (auto* in = dynamic_cast<const Inspectable*>(n)) w.inspectables.emplace_back(n, in);
    // The list is flat and children may be written before their parent, so the flag lives in the
    // Walk and is shared by all levels.
    out += w.first ? "{" : ",{";
    w.first = false;
    out += "\"path\":";
    pathJson(out, w.path);
    out += ",\"type\":\"";
    out += typeOf(n);
    out += "\",\"image\":";
    if (const std::string* image = imageOf(n)) trace::appendJsonString(out, *image);
    else out += "null";
    out += ",\"text\":";
    if (n->kind() == NodeKind::Label) trace::appendJsonString(out, static_cast<Label*>(n)->getString());
    else out += "null";
    num(out, "x", n->getPositionX());
    num(out, "y", n->getPositionY());
    num(out, "sx", n->getScaleX());
    num(out, "sy", n->getScaleY());
    num(out, "rot", n->getRotation());
    num(out, "opacity", n->getOpacity());
    boolean(out, "visible", n->isVisible());
    num(out, "z", n->getLocalZOrder());
    num(out, "gz", n->getGlobalZOrder());
    const Size s = n->getContentSize();
    // The content rectangle is carried into the root's space and written as left, bottom, width,
    // height. A 100 by 50 node whose world transform only shifts by (10, 20) gives [10,20,100,50].
    const Rect box = world.applyRect(Rect(0, 0, s.width, s.height));
    list(out, "box", {box.minX(), box.minY(), box.size.width, box.size.height});
    num(out, "actions", n->getNumberOfRunningActions());
    list(out, "anchor", {n->getAnchorPoint().x, n->getAnchorPoint().y});
    // Only a sprite node is asked; the kind test comes first because the cast is valid for no
    // other kind.
    const bool flipX = n->kind() == NodeKind::Sprite && static_cast<Sprite*>(n)->isFlippedX();
    key(out, "flip");
    out += flipX ? "[true,false]" : "[false,false]";
    const Color3B c = n->getColor();
    list(out, "color", {double(c.r), double(c.g), double(c.b)});
    num(out, "tag", n->getTag());
    running(out, n);
    kindFields(out, n);
    out += '}';
    for (; i < kids.size(); ++i) child(i);
}

void inspectableJson(std::string& out, const Walk& w, const Node* n, const Inspectable* in) {
    out += "{\"name\":";
    trace::appendJsonString(out, in->inspectName());
    out += ",\"path\":";
    // at() throws for an unknown node, which cannot happen for entries of w.inspectables: visit()
    // records the path of a node just before it adds the node there.
    pathJson(out, w.paths.at(n));
    StateReport r;
    in->reportState(r);
    out += ",\"state\":";
    out += r.json();
    out += '}';
}

// The screen (the scene's first child when it reports itself), the other
// reporting nodes as overlays, the global touch switch and every touch
// listener in the dispatcher's order.
std::string screenJson(Scene* scene, const Walk& w) {
    if (!scene) return "null";
    // Stays null when the scene has no children or the first one does not report itself. Name,
    // path and state are then null, and all reporting nodes are listed as overlays.
    const Node* screen = nullptr;
    if (scene->getChildrenCount() > 0) {
        const Node* front = scene->getChildren().front().get();
        for (const auto& [n, in] : w.inspectables)
            if (n == front) screen = n;
    }
    std::string out = "{\"name\":";
    // The cast cannot give null, since screen was taken from the list of nodes for which the same
    // cast succeeded.
    if (screen) trace::appendJsonString(out, dynamic_cast<const Inspectable*>(screen)->inspectName());
    else out += "null";
    out += ",\"path\":";
    if (screen) pathJson(out, w.paths.at(screen));
    else out += "null";
    out += ",\"state\":";
    if (screen) {
        StateReport r;
        dynamic_cast<const Inspectable*>(screen)->reportState(r);
        out += r.json();
    } else {
        out += "null";
    }
    out += ",\"overlays\":[";
    bool first = true;
    for (const auto& [n, in] : w.inspectables) {
        // What remains may include the scene itself, as the walk tests the root like any other
        // node.
        if (n == screen) continue;
        if (!first) out += ',';
        first = false;
        inspectableJson(out, w, n, in);
    }
    out += ']';
    EventDispatcher& d = Director::getInstance()->dispatcher();
    boolean(out, "touch_on", d.isEnabled());
    out += ",\"listeners\":[";
    first = true;
    for (const Ptr<TouchListener>& l : d.touchListeners()) {
        if (!l->isRegistered()) continue;
        const auto at = w.paths.find(l->node());
        out += first ? "{" : ",{";
        first = false;
        out += "\"path\":";
        if (at != w.paths.end()) pathJson(out, at->second);
        else out += "null";  // its node is outside the running scene
        boolean(out, "enabled", l->isEnabled());
        boolean(out, "swallow", l->isSwallowTouches());
        out += '}';
    }
    out += "]}";
    return out;
}

// A null scene gives "[]", so the result is valid JSON with nothing running.
Walk walk(Node* scene) {
    Walk w;
    w.out.push_back('[');
    if (scene) visit(scene, Affine(), w);
    w.out += ']';
    return w;
}
}  // namespace

std::string dumpNodesJson(Node* scene) { return walk(scene).out; }

// Does the whole walk, node text included, though only the paths and the reporting nodes are used.
std::string dumpScreenJson(Scene* scene) { return screenJson(scene, walk(scene)); }

void traceDump() {
    // Tested before the walk, so that a call with tracing off does not pay for building the text.
    if (!trace::enabled()) return;
    Scene* scene = Director::getInstance()->getActiveScene();
    const Walk w = walk(scene);
    trace::Event("dump").raw("nodes", w.out).raw("screen", screenJson(scene, w));
}

}  // namespace reef
