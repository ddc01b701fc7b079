#pragma once
// The one language of the screens' layout tables: a row per node, in
// creation order, written with designated initialisers and numbered like the
// element table it comes from. A screen names its own handles; everything a
// row says about the node itself is read here, by make() and idleMotion().
//
//   {.row = 47, .file = "P4_button01.png", .z = 50, .x = 550, .y = 220, .scale = Scale::Mean,
//    .idle = {Loop::ScaleMean, 0.5f, 1.03f, 0.97f}, .handle = Handle::DrinkButton},
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/node.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/sprite.h"

namespace reef {
class Action;
}

namespace layout {

// What a row makes.
enum class Kind : std::uint8_t {
    Sprite,       // an image
    EmptySprite,  // no image, size zero
    Bar,          // an image shown through a bar-type progress bar, full
    FillBar,      // the same, filling from the bottom edge
    FaceLayer,    // an empty layer that carries a face
    Particles,    // a particle system
    Panel,        // the settings panel overlay (the screen makes it)
};

// Where a row hangs: the screen's layer or one of the garden's faces.
enum class In : std::uint8_t { Layer, GirlFace, BoyFace };

// How (x, y) becomes the position.
enum class Pos : std::uint8_t {
    Design,        // (x, y) times the design scale
    Raw,           // (x, y) as written
    WindowCentre,  // the middle of the window
    HangFrom,      // raw x, raw y minus half the image height (hangs from its top edge)
    FromTop,       // raw x, the window height minus y
};

// Added to x after the position, unscaled.
enum class Inset : std::uint8_t {
    None,
    MinusI5Height,
    MinusI5Width,
    PlusI5Height,
    PlusI5Width,
    PlusI5WidthOffPanel,  // I5_Width and 500 more: parked right of a tool panel until it slides in
};

enum class Scale : std::uint8_t {
    One,     // left as it is
    XY,      // (k * ScaleX, ky * ScaleY)
    Mean,    // k * ScaleMean on both axes
    Custom,  // (k, ky) as written
};

// Rows showing the spa's choice, and only when one was made.
enum class Chosen : std::uint8_t { Always, TopLight, TableLight };

// The idle motions, each forever: steps of `d` seconds, to `a`, then to `b`.
enum class Loop : std::uint8_t {
    None,
    WaterFrames,    // the six water frames, d each
    CloudDrift,     // delay b, move by a * ScaleX in d, back to the start, 0.01 s
    ScaleTo,        // to a, to b, as written
    ScaleXY,        // to (a * ScaleX, a * ScaleY), to (b * ScaleX, b * ScaleY)
    ScaleMean,      // to a * ScaleMean, to b * ScaleMean
    ScaleUniformX,  // to a * ScaleX, to b * ScaleX (both axes)
    RotateTo,       // to a degrees, to b degrees
    RotateBy,       // by a degrees, by b degrees
    Wave,           // frames[0], frames[1] `rounds` times, d each, then a rest of a seconds
};

struct IdleLoop {
    Loop loop = Loop::None;
    double d = 0, a = 0, b = 0;
    const char* frames[2] = {nullptr, nullptr};  // Wave
    int rounds = 0;                              // Wave
};

// For rows that no handle refers to.
enum class NoHandle : std::uint8_t { None };

// A screen names its own handles and, when its rows hang on more than the
// garden's faces, its own parents.
template <class Handle, class Parent = In>
struct Row {
    int row = 0;
    Kind kind = Kind::Sprite;
    const char* file = nullptr;  // a pattern with %d for the chosen rows
    Parent parent{};
    int z = 0;
    float globalZ = 0;  // drawn in that global order; 0 leaves it alone
    float x = 0, y = 0;
    Pos pos = Pos::Design;
    Inset inset = Inset::None;
    float dx = 0, dy = 0;   // added unscaled after the position
    bool anchored = false;  // anchor (ax, ay) instead of the centre
    float ax = 0.5f, ay = 0.5f;
    Scale scale = Scale::One;
    float k = 1, ky = 1;
    int opacity = -1;  // -1 leaves it alone
    float rotation = 0;
    bool hidden = false;
    Chosen chosen = Chosen::Always;
    IdleLoop idle{};
    Handle handle{};
};

// A place written as a row writes it, for points that are no node (homes,
// targets): (x, y) as `pos` says, with the inset.
struct Point {
    float x = 0, y = 0;
    Pos pos = Pos::Design;  // not HangFrom, which needs the node
    Inset inset = Inset::None;
};
reef::Vec2 at(const Point& p);

// The file a row shows: its own, or its pattern with the spa's choice;
// nothing when the row waits for a choice that was not made.
std::optional<std::string> fileOf(const char* file, Chosen chosen);
// A new node of that kind (null for a panel, which the screen makes).
reef::Ptr<reef::Node> makeNode(Kind kind, const std::string& file);
// Anchor, position, scale, opacity, rotation and visibility as a row says.
struct Dress {
    float x, y;
    Pos pos;
    Inset inset;
    float dx, dy;
    bool anchored;
    float ax, ay;
    Scale scale;
    float k, ky;
    int opacity;
    float rotation;
    bool hidden;
};
void dress(reef::Node* n, const Dress& d);
// The row's idle motion as an action for that node; null when it has none.
reef::Ptr<reef::Action> idleMotion(const IdleLoop& loop, reef::Node* n);

// The node of a row, built and dressed, not added; null when the row shows
// nothing (an unmade choice) or is a panel. `file` overrides the row's.
template <class Handle, class Parent>
reef::Ptr<reef::Node> make(const Row<Handle, Parent>& r, const char* file = nullptr) {
    const std::optional<std::string> f = fileOf(file ? file : r.file, r.chosen);
    if (!f) return nullptr;
    reef::Ptr<reef::Node> n = makeNode(r.kind, *f);
    if (n) dress(n.get(), {r.x, r.y, r.pos, r.inset, r.dx, r.dy, r.anchored, r.ax, r.ay, r.scale, r.k, r.ky, r.opacity,
                           r.rotation, r.hidden});
    return n;
}

// Where a row's node stands (a row that does not hang from its top edge).
template <class Handle, class Parent>
reef::Vec2 at(const Row<Handle, Parent>& r) {
    reef::Vec2 v = at(Point{r.x, r.y, r.pos, r.inset});
    v.x += r.dx;
    v.y += r.dy;
    return v;
}

// Starts the node's idle motion, if the row has one.
void startIdle(const IdleLoop& loop, reef::Node* n);

// Adds a made node to its parent at the row's z and starts its idle motion.
template <class Handle, class Parent>
void place(const Row<Handle, Parent>& r, reef::Node* node, reef::Node* parent) {
    parent->addChild(node, r.z);
    if (r.globalZ != 0) node->setGlobalZOrder(r.globalZ);
    startIdle(r.idle, node);
}

// make() and place() for a row the screen keeps as a sprite; null when the
// row shows nothing.
template <class Handle, class Parent>
reef::Sprite* addSprite(const Row<Handle, Parent>& r, reef::Node* parent, const char* file = nullptr) {
    reef::Ptr<reef::Node> n = make(r, file);
    if (!n) return nullptr;
    place(r, n.get(), parent);
    return n->kind() == reef::NodeKind::Sprite ? static_cast<reef::Sprite*>(n.get()) : nullptr;
}

// Says that a row's parent was not built before it (a fault of the table's
// order) and that the row hangs on the screen instead.
void missingParent(int row, const char* file, int parent);

// The node the row's parent names in `parents`, the nodes a screen's rows
// hang from in the order of its Parent enum, the screen first. One not
// built yet stands for the screen, with a log line: the row still shows
// and the screen's handles stay valid.
template <class Handle, class Parent, std::size_t N>
reef::Node* parentOf(const Row<Handle, Parent>& r, const std::array<reef::Node*, N>& parents) {
    const auto i = static_cast<std::size_t>(r.parent);
    if (reef::Node* p = i < N ? parents[i] : nullptr) return p;
    missingParent(r.row, r.file, int(i));
    return parents[0];
}

// addSprite() under the node the row's parent names in `parents`.
template <class Handle, class Parent, std::size_t N>
reef::Sprite* addSprite(const Row<Handle, Parent>& r, const std::array<reef::Node*, N>& parents,
                        const char* file = nullptr) {
    return addSprite(r, parentOf(r, parents), file);
}

// make() and place() for a bar row, its bar at `percent`.
template <class Handle, class Parent>
reef::ProgressTimer* addBar(const Row<Handle, Parent>& r, reef::Node* parent, float percent) {
    reef::Ptr<reef::Node> n = make(r);
    auto* bar = static_cast<reef::ProgressTimer*>(n.get());
    bar->setPercentage(percent);
    place(r, bar, parent);
    return bar;
}

// The words a table is written in: `using namespace layout::words;`.
namespace words {
using layout::Chosen;
using layout::IdleLoop;
using layout::In;
using layout::Inset;
using layout::Kind;
using layout::Loop;
using layout::Pos;
using layout::Scale;
}  // namespace words

}  // namespace layout
