/*
 * Turns a child's gestures in the bath into harness touches, given in layer points, and reads back
 * the effects that were played. The longer steps are built from the small ones and watch the
 * bath's live state and parts to know when to stop. They lean on each other's results: the tub is
 * filled before tools are picked from the panel.
 */
#include "tests/activities/bath/bath_fixture.h"

#include <cstdlib>

#include "game/frame/globals.h"

using namespace reef;

void BathTest::SetUp() {
    bath = h.show<BathView>(ScreenId::Bath);
    // A fatal failure here keeps the test body from running, so the helpers may use bath
    // unchecked.
    ASSERT_NE(bath, nullptr);
}

Vec2 BathTest::screenOf(Vec2 layer) const { return bath->convertToWorldSpace(layer); }

void BathTest::downAt(Vec2 layer) { h.downIn(bath, layer); }
void BathTest::upAt(Vec2 layer) { h.upIn(bath, layer); }

void BathTest::tapAt(Vec2 layer) {
    downAt(layer);
    upAt(layer);
}

void BathTest::moveSeenAt(Vec2 seen) {
    // Added before the conversion, so the offset is squeezed along with the point and cancels out
    // in the handler.
    const Vec2 s = screenOf(seen + Vec2(float(I5_Height), 0));
    h.move(s.x, s.y);
}

void BathTest::tapNode(Node* n) {
    // Leaves only this helper; the calling test runs on with the failure recorded.
    ASSERT_NE(n, nullptr);
    const Vec2 c = GameHarness::centreOf(n);
    h.tap(c.x, c.y);
}

void BathTest::downOnNode(Node* n) {
    ASSERT_NE(n, nullptr);
    const Vec2 c = GameHarness::centreOf(n);
    h.down(c.x, c.y);
}

void BathTest::fillTub() {
    tapAt(kTap);
    // Also outlasts the spell after filling in which the tap can't be closed.
    h.seconds(4.7);  // full at 3.55 s, icons in place at 4.55 s
    tapAt(kTap);
    h.seconds(0.6);
}

void BathTest::pourShampoo(int i) {
    downOnNode(parts().shampooIcons[i - 1]);
    // Along the panel and over to the head until the bottle tips.
    const Vec2 from = bath->location - Vec2(float(I5_Height), 0), to{450, 560};
    // Each step covers a twentieth of the way, so k = 10 is halfway. Hair that isn't Clean at the
    // start gets no move at all.
    for (int k = 1; k <= 20 && state().hairState == bath::Hair::Clean; ++k) {
        const float f = float(k) / 20;
        moveSeenAt(from + (to - from) * f);
    }
    upAt(to);
}

void BathTest::rubHair(int hits) {
    downAt({480, 640});
    for (int k = 0; k < hits; ++k) moveSeenAt(k % 2 ? Vec2(470, 640) : Vec2(495, 650));
    upAt({480, 640});
}

void BathTest::showerTap() { tapAt(kShowerHead); }

void BathTest::dryAll() {
    downOnNode(parts().towelIcon);
    for (Sprite* d : parts().drops) {
        // The towel can leave the hand before the last drop, and further moves would wipe nothing.
        if (!state().towelHeld) break;
        // The towel hangs 60 points over the finger.
        moveSeenAt(d->getPosition() - Vec2(0, 60));
    }
    upAt(kNowhere);
}

void BathTest::soap(int applications, int i) {
    downOnNode(parts().soapIcons[i - 1]);
    // Swings between two points so that each move is a real stroke: soap(10) makes 30.
    for (int k = 0; k < 3 * applications; ++k) moveSeenAt(k % 2 ? Vec2(490, 420) : Vec2(420, 420));
    upAt(kNowhere);
}

std::size_t BathTest::played(std::string_view file) const { return h.played(file); }

double BathTest::lastPlayed(std::string_view file) const {
    const std::vector<double> t = h.effectTimes(file);
    return t.empty() ? -1 : t.back();
}

double BathTest::firstPlayed(std::string_view file) const {
    const std::vector<double> t = h.effectTimes(file);
    return t.empty() ? -1 : t.front();
}
