// Transforms, boxes, space conversions and draw order.
#include "engine/scene/sprite.h"
#include "engine/scene/visit.h"
#include "tests/engine/engine_fixture.h"

using namespace reef;

namespace {
// A plain node with its anchor at the centre, so its position is the middle of its box.
Ptr<Node> box(float w, float h) {
    Ptr<Node> n = Node::create();
    n->setContentSize({w, h});
    n->setAnchorPoint({0.5f, 0.5f});
    return n;
}
// Compares the lower left corner and the size, with a small tolerance for float rounding.
void expectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.minX(), x, 1e-3);
    EXPECT_NEAR(r.minY(), y, 1e-3);
    EXPECT_NEAR(r.size.width, w, 1e-3);
    EXPECT_NEAR(r.size.height, h, 1e-3);
}
}  // namespace

TEST_F(EngineTest, BoundingBoxFollowsScaleRotationAndAnchorButNotFlip) {
    Ptr<Node> n = box(100, 50);
    n->setPosition(200, 100);
    // Centred on (200, 100), the 100 by 50 box starts at 200 - 50 = 150 and 100 - 25 = 75.
    expectRect(n->getBoundingBox(), 150, 75, 100, 50);
    // A negative scale mirrors the box but must not give a negative height: the width doubles to
    // 200, so the left edge is at 100, and the height stays 50.
    n->setScale(2.0f, -1.0f);
    expectRect(n->getBoundingBox(), 100, 75, 200, 50);
    n->setScale(1.0f);
    // A quarter turn swaps the sides to 50 by 100 about the same centre, which gives a corner at
    // 200 - 25 = 175 and 100 - 50 = 50.
    n->setRotation(90);
    expectRect(n->getBoundingBox(), 175, 50, 50, 100);
    Ptr<Sprite> s = Sprite::create();
    s->setContentSize({40, 20});
    s->setPosition(10, 10);
    const Rect before = s->getBoundingBox();
    s->setFlippedX(true);
    EXPECT_EQ(s->getBoundingBox(), before);
}

TEST_F(EngineTest, RectanglesIncludeTheirEdges) {
    Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.containsPoint({10, 10}));
    EXPECT_TRUE(r.containsPoint({0, 5}));
    EXPECT_FALSE(r.containsPoint({10.01f, 5}));
    // The two share a single corner point, and that already counts as an intersection.
    EXPECT_TRUE(r.intersectsRect(Rect(10, 10, 5, 5)));
    EXPECT_FALSE(r.intersectsRect(Rect(10.5f, 0, 5, 5)));
}

TEST_F(EngineTest, ClockwiseRotationTurnsPlusXTowardsMinusY) {
    Ptr<Node> n = Node::create();
    n->setRotation(90);
    // Rotation is clockwise in degrees while y points up, so a quarter turn takes (1, 0) to (0,
    // -1).
    Vec2 p = n->nodeToParentTransform().apply({1, 0});
    EXPECT_NEAR(p.x, 0, 1e-6);
    EXPECT_NEAR(p.y, -1, 1e-6);
}

TEST_F(EngineTest, LayerSqueezeAboutItsCentreAndConversionsRoundTrip) {
    Ptr<Layer> layer = Layer::create();
    // The pivot is the layer's centre, x = 512. A point at -128 lies 640 to its left, the scale
    // makes that 512, and it lands on 0.
    layer->setScaleX(0.8f);
    scene->addChild(layer.get());
    // Layer x -128..1152 maps to the screen's 0..1024.
    EXPECT_NEAR(layer->convertToWorldSpace({-128, 0}).x, 0, 1e-3);
    EXPECT_NEAR(layer->convertToWorldSpace({1152, 0}).x, 1024, 1e-3);
    Ptr<Node> child = box(10, 10);
    child->setPosition(300, 200);
    child->setRotation(30);
    // Unequal scale and rotation under a parent squeezed in x alone: the inverse must undo the
    // full matrix, not just an angle and a factor.
    child->setScale(1.5f, 0.5f);
    layer->addChild(child.get());
    // The points include one outside the screen, since conversions aren't limited to the visible
    // area.
    for (Vec2 w : {Vec2(100, 100), Vec2(512, 384), Vec2(-50, 900)}) {
        Vec2 back = child->convertToWorldSpace(child->convertToNodeSpace(w));
        EXPECT_NEAR(back.x, w.x, 1e-2);
        EXPECT_NEAR(back.y, w.y, 1e-2);
    }
}

TEST_F(EngineTest, SceneAnchorIsThePivotOfItsScaleAndPositionIgnoresIt) {
    // With the pivot on the top edge, y = 768 stays put while the rest shrinks towards it. Moving
    // the anchor to the bottom makes y = 0 the fixed line instead, and the position reads (0, 0)
    // throughout.
    scene->setAnchorPoint({0.5f, 1.0f});
    scene->setScaleY(0.88f);
    EXPECT_NEAR(scene->convertToWorldSpace({0, 768}).y, 768, 1e-3);  // the top edge stays
    scene->setAnchorPoint({0.5f, 0.0f});
    EXPECT_NEAR(scene->convertToWorldSpace({0, 0}).y, 0, 1e-3);  // now the bottom edge
    EXPECT_EQ(scene->getPosition(), Vec2(0, 0));
}

TEST_F(EngineTest, DrawOrderHonoursLocalZInsertionOrderAndGlobalZ) {
    Ptr<Node> parent = Node::create();
    scene->addChild(parent.get());
    auto add = [&](int z, const char* name) {
        Ptr<Node> n = Node::create();
        n->setName(name);
        parent->addChild(n.get(), z);
        return n;
    };
    auto a = add(0, "a");
    auto back = add(-2, "back");
    auto b = add(0, "b");
    auto top = add(5, "top");
    auto behindTop = add(1, "overlay");
    // Its local z of 1 would put it below "top" at 5, but the global z outranks local order and
    // draws it last.
    behindTop->setGlobalZOrder(500);
    parent->setName("parent");
    std::vector<std::string> order;
    std::vector<DrawItem> items;
    buildDrawList(scene.get(), true, items);
    // Only named nodes are compared; the scene has no name and is skipped. Children with negative
    // z come before their parent, the others after it, and equal z keeps the order of adding: "a"
    // before "b".
    for (auto& it : items)
        if (!it.node->getName().empty()) order.push_back(it.node->getName());
    EXPECT_EQ(order, (std::vector<std::string>{"back", "parent", "a", "b", "top", "overlay"}));
    a->setLocalZOrder(10);
    // The same vector is passed again and must hold only the new list. With z 10 "a" now passes
    // "top" but still stays below the overlay.
    buildDrawList(scene.get(), true, items);
    order.clear();
    for (auto& it : items)
        if (!it.node->getName().empty()) order.push_back(it.node->getName());
    EXPECT_EQ(order, (std::vector<std::string>{"back", "parent", "b", "top", "a", "overlay"}));
}
