// Touch delivery: topmost first, claiming, swallowing, switches, pause.
#include "engine/input/event_dispatcher.h"
#include "tests/engine/engine_fixture.h"

using namespace reef;

namespace {
// A node, its listener and a record of the calls that reached it, one letter per phase in order of
// arrival.
struct Probe {
    Ptr<Node> node;
    Ptr<TouchListener> listener;
    std::vector<char> seen;  // b, m, e
};
}  // namespace

// Adds listeners that record what they receive. A test sets up its probes, sends touches and
// compares the letters in each probe's record.
class InputTest : public EngineTest {
protected:
    // A higher z puts the probe nearer the top. The claim flag is what the Began callback returns,
    // and a probe that returns false gets no later phases of that touch.
    Probe& probe(int z, bool claim = true, bool swallow = false) {
        probes.emplace_back(std::make_unique<Probe>());
        Probe& p = *probes.back();
        p.node = Node::create();
        scene->addChild(p.node.get(), z);
        p.listener = TouchListener::create();
        p.listener->setSwallowTouches(swallow);
        // The callbacks hold a reference to the probe, so it must stay at one address for as long
        // as the listener can be called.
        p.listener->onTouchBegan = [&p, claim](Touch*, Event*) { p.seen.push_back('b'); return claim; };
        p.listener->onTouchMoved = [&p](Touch*, Event*) { p.seen.push_back('m'); };
        p.listener->onTouchEnded = [&p](Touch*, Event*) { p.seen.push_back('e'); };
        Director::getInstance()->dispatcher().addEventListenerWithSceneGraphPriority(p.listener.get(), p.node.get());
        return p;
    }
    // One whole touch over three frames, since each call steps the engine once.
    void gesture() {
        touch(TouchPhase::Began, 10, 10);
        touch(TouchPhase::Moved, 12, 10);
        touch(TouchPhase::Ended, 12, 10);
    }
    // Held by pointer so that a growing vector moves only the pointers and the references in the
    // callbacks stay valid.
    std::vector<std::unique_ptr<Probe>> probes;
};

TEST_F(InputTest, TopmostFirstAndOnlyClaimantsGetMovesAndEnds) {
    std::vector<int> order;
    Probe& low = probe(0);
    Probe& high = probe(10, false);
    // These replace the recording callbacks, so no 'b' appears in either record and the order list
    // alone shows who was asked first. The upper listener declines, which lets the touch go on to
    // the lower one.
    high.listener->onTouchBegan = [&](Touch*, Event*) { order.push_back(10); return false; };
    low.listener->onTouchBegan = [&](Touch*, Event*) { order.push_back(0); return true; };
    gesture();
    EXPECT_EQ(order, (std::vector<int>{10, 0}));
    EXPECT_EQ(low.seen, (std::vector<char>{'m', 'e'}));
    EXPECT_TRUE(high.seen.empty());
}

TEST_F(InputTest, SwallowingClaimHidesTheTouchFromListenersBelow) {
    Probe& low = probe(0);
    // Both would claim the touch, but the upper one also swallows it, so the lower isn't even
    // offered the Began.
    Probe& popup = probe(1000, true, true);
    gesture();
    EXPECT_EQ(popup.seen, (std::vector<char>{'b', 'm', 'e'}));
    EXPECT_TRUE(low.seen.empty());
}

TEST_F(InputTest, DisabledOrPausedListenersGetNothingEvenOfAClaimedTouch) {
    Probe& p = probe(0);
    touch(TouchPhase::Began, 1, 1);
    p.listener->setEnabled(false);
    touch(TouchPhase::Moved, 2, 2);
    // Enabled again before the node is paused, so that the lost Moved is due to the listener's
    // switch and the lost Ended to the pause alone.
    p.listener->setEnabled(true);
    p.node->pause();
    touch(TouchPhase::Ended, 2, 2);
    EXPECT_EQ(p.seen, (std::vector<char>{'b'}));
}

TEST_F(InputTest, GlobalSwitchOffDropsEventsForGood) {
    Probe& p = probe(0);
    touch(TouchPhase::Began, 1, 1);
    Director::getInstance()->dispatcher().setEnabled(false);
    touch(TouchPhase::Ended, 1, 1);
    Director::getInstance()->dispatcher().setEnabled(true);
    // Still the same touch id, as no Began came in between. The Ended that was dropped isn't kept
    // for later, and the claim is gone too, so this Moved reaches nobody.
    touch(TouchPhase::Moved, 1, 1);
    EXPECT_EQ(p.seen, (std::vector<char>{'b'}));
    gesture();  // the next touch starts afresh
    EXPECT_EQ(p.seen, (std::vector<char>{'b', 'b', 'm', 'e'}));
}

TEST_F(InputTest, OneFingerAtATimeAndHiddenNodesStillListen) {
    Probe& p = probe(0);
    p.node->setVisible(false);
    GLView* v = Director::getInstance()->getOpenGLView();
    // Goes to the view directly to choose the finger ids, and queues all four events for a single
    // frame. Finger 2 comes down while finger 1 is held, so both of its events are ignored and one
    // 'b' and one 'e' remain.
    v->designTouch(TouchPhase::Began, 1, {5, 5});
    v->designTouch(TouchPhase::Began, 2, {50, 50});
    v->designTouch(TouchPhase::Ended, 2, {50, 50});
    v->designTouch(TouchPhase::Ended, 1, {5, 5});
    frames(1);
    EXPECT_EQ(p.seen, (std::vector<char>{'b', 'e'}));
}

TEST_F(InputTest, TouchLocationsArriveInDesignPointsFromTheBottomLeft) {
    Probe& p = probe(0);
    Vec2 got;
    p.listener->onTouchBegan = [&](Touch* t, Event*) { got = t->getLocation(); return true; };
    GLView* v = Director::getInstance()->getOpenGLView();
    v->setFrameSize(2048, 768);  // stretched twice as wide
    // The design area is 1024 by 768, so x is halved, 1000 * 1024 / 2048 = 500, and y is turned
    // over, 768 - 100 = 668.
    v->touchBegan(1, 1000, 100);  // frame pixels, origin top left
    frames(1);
    EXPECT_NEAR(got.x, 500, 1e-3);
    EXPECT_NEAR(got.y, 668, 1e-3);
}

TEST_F(InputTest, KeyReleasesReachEnabledKeyListeners) {
    auto n = node();
    auto k = KeyListener::create();
    std::vector<KeyCode> got;
    k->onKeyReleased = [&](KeyCode c, Event*) { got.push_back(c); };
    Director::getInstance()->dispatcher().addEventListenerWithSceneGraphPriority(k.get(), n.get());
    Director::getInstance()->getOpenGLView()->keyReleased(KeyCode::Back);
    frames(1);
    // The second release must go unheard, which leaves exactly one entry.
    k->setEnabled(false);
    Director::getInstance()->getOpenGLView()->keyReleased(KeyCode::Back);
    frames(1);
    ASSERT_EQ(got.size(), 1u);
    // Pins the number behind the key code, so reordering the enum fails here.
    EXPECT_EQ(int(got[0]), 6);
}
