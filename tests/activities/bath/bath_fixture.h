#pragma once
// A bath on the virtual clock, with the few gestures a child makes in it.
// Points named "layer" are in the bath layer's own space (the layouts'
// numbers); the fixture turns them into screen points, squeeze included.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "game/activities/bath/bath_internal.h"
#include "tests/support/game_harness.h"

class BathTest : public ::testing::Test {
protected:
    void SetUp() override;

    GameHarness h;
    BathView* bath = nullptr;
    BathView::State& state() const { return BathInternals::state(*bath); }
    BathView::Parts& parts() const { return BathInternals::parts(*bath); }

    // ---- input in layer points
    reef::Vec2 screenOf(reef::Vec2 layer) const;
    void downAt(reef::Vec2 layer);
    void upAt(reef::Vec2 layer);
    void tapAt(reef::Vec2 layer);
    // A move the bath sees at `seen`: its move handler takes I5_Height off x.
    void moveSeenAt(reef::Vec2 seen);
    void tapNode(reef::Node* n);
    void downOnNode(reef::Node* n);

    // ---- the steps of a visit
    static constexpr reef::Vec2 kTap{650, 385};         // the tap's middle
    static constexpr reef::Vec2 kShowerHead{466, 743};  // the shower head's middle
    static constexpr reef::Vec2 kNowhere{250, 120};     // floor, nothing to hit
    // Opens the tap, waits for the icons, closes it again.
    void fillTub();
    // Picks shampoo i, carries it to the head until it pours, lets go.
    void pourShampoo(int i = 1);
    // Rubs the poured shampoo in (`hits` strokes over the blob).
    void rubHair(int hits = 60);
    void showerTap();
    // Picks the towel and wipes every visible drop.
    void dryAll();
    // Picks soap i and makes 3 * applications counted strokes on the body.
    void soap(int applications, int i = 1);

    // ---- the trace
    std::size_t played(std::string_view file) const;
    // Game time of the last / first effect line playing `file` (-1: none).
    double lastPlayed(std::string_view file) const;
    double firstPlayed(std::string_view file) const;
};
