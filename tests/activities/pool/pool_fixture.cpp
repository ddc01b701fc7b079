/*
 * Moves the finger for the pool tests and then runs the virtual clock far enough for the result to
 * be readable. Points given in the pool's own space go through the pool node, while points taken
 * from a node are already on screen.
 */
#include "tests/activities/pool/pool_fixture.h"

#include "engine/core/math.h"

using namespace reef;

void PoolTest::SetUp() {
    pool = h.show<Pool_View>(ScreenId::Pool);
    ASSERT_NE(pool, nullptr);
}

Vec2 PoolTest::onScreen(Vec2 p) const { return pool->convertToWorldSpace(p); }

void PoolTest::tapOn(Node* n) { h.tapOn(n); }

void PoolTest::downOn(Node* n) {
    const Vec2 p = GameHarness::centreOf(n);
    h.down(p.x, p.y);
}

void PoolTest::downAt(Vec2 p) { h.downIn(pool, p); }
void PoolTest::moveTo(Vec2 p) { h.moveIn(pool, p); }
void PoolTest::upAt(Vec2 p) { h.upIn(pool, p); }

void PoolTest::swimTo(Node* toy) {
    tapOn(toy);
    // The two extra frames carry the clock past the swim's end, so a timer due on that very tick
    // has fired.
    h.seconds(2.75 + 2 * kFrame);
}

void PoolTest::dragToMouth(Node* drinkNode) {
    const Vec2 from = GameHarness::centreOf(drinkNode);
    const Vec2 to = onScreen(kMouthFinger);
    h.drag(from.x, from.y, to.x, to.y, 0.5);
}

void PoolTest::drink(Node* drinkNode) {
    dragToMouth(drinkNode);
    h.seconds(2.25 + 2 * kFrame);
}

std::size_t PoolTest::played(const std::string& file) const { return h.played(file); }
