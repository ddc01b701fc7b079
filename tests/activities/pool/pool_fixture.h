#pragma once
// A pool on the virtual clock, with the moves a child makes on it.
#include <gtest/gtest.h>

#include <string>

#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "game/activities/pool/pool_internal.h"
#include "tests/support/game_harness.h"

class PoolTest : public ::testing::Test {
protected:
    void SetUp() override;

    static constexpr double kFrame = GameHarness::kFrame;

    GameHarness h;
    Pool_View* pool = nullptr;
    Pool_View::State& state() const { return PoolInternals::state(*pool); }
    Pool_View::Parts& parts() const { return PoolInternals::parts(*pool); }

    // Where a point of the pool's own space shows on screen (the layer is
    // squeezed horizontally).
    reef::Vec2 onScreen(reef::Vec2 layerPoint) const;
    void tapOn(reef::Node* n);
    void downOn(reef::Node* n);
    void downAt(reef::Vec2 layerPoint);
    void moveTo(reef::Vec2 layerPoint);
    void upAt(reef::Vec2 layerPoint);

    // A finger spot whose probe reaches her mouth.
    static constexpr reef::Vec2 kMouthFinger{864, 550};
    // Bare sand: nothing there takes a touch.
    static constexpr reef::Vec2 kSand{250, 620};

    // Tap a toy and wait until the swim has ended (2.75 s).
    void swimTo(reef::Node* toy);
    // Drag a table drink to her mouth; drinking starts on the way.
    void dragToMouth(reef::Node* drink);
    // Drag a table drink to her mouth and wait until she has drunk (2.25 s).
    void drink(reef::Node* drink);

    bool inputOn() const { return reef::Director::getInstance()->dispatcher().isEnabled(); }
    // Effects played so far with exactly this file name.
    std::size_t played(const std::string& file) const;
};

inline bool samePoint(reef::Vec2 a, reef::Vec2 b) { return a.x == b.x && a.y == b.y; }
