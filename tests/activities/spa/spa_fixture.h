#pragma once
// A spa on the virtual clock, with the moves a child makes to get through
// each stage (points taken from where things are, so the layout can change).
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "game/activities/spa/spa_internal.h"
#include "tests/support/game_harness.h"

class SpaTest : public ::testing::Test {
protected:
    static constexpr double kFrame = GameHarness::kFrame;

    void startSpa();

    // Layer point to the world point a finger touches (the layer is squeezed).
    reef::Vec2 world(reef::Vec2 layerPoint) const;
    reef::Vec2 world(reef::Node* n) const { return GameHarness::centreOf(n); }
    void tapAt(reef::Vec2 w) { h.tap(w.x, w.y); }
    void downAt(reef::Vec2 w) { h.down(w.x, w.y); }
    void moveAt(reef::Vec2 w) { h.move(w.x, w.y); }
    void upAt(reef::Vec2 w) { h.up(w.x, w.y); }
    // Moves the finger to this layer point.
    void moveLayer(reef::Vec2 p) { moveAt(world(p)); }

    // ---- the stages, the way a child gets through them
    // Open the tap, let the tub fill, close it; returns once the hair panel is in.
    void fillTub();
    // Drag hair button n onto the hair (the drop happens on the way).
    void dropHairMask(int n);
    // Face button n onto the face.
    void dropFaceMask(int n);
    // The clock runs out: 6 s after the drop, with a little slack.
    void waitForMask() { h.seconds(6.2); }
    // Shower picked and moved over the mask one stroke a frame; the finger
    // stays down. Returns the number of strokes made (moves in the zone).
    int showerStrokes(int strokes);
    // Picks the shower and rubs until the rinse is done, then lifts.
    void rinse();
    // Picks the towel and visits every bubble, then holds still long enough
    // for the foam to be gone, moves once more and lifts.
    void wipeAll();
    // The tub filled, the hair mask on and rinsed: its foam waits for the towel.
    void toHairFoam();
    // Build to the decoration stage (panel in).
    void throughMasks();
    // On to the food stage with plate n chosen (the plate landed).
    void toFood(int plate);
    // Touches the middle of a node.
    void tapNode(reef::Node* n) { tapAt(world(n)); }

    // A layer point where a shower stroke counts in this stage.
    reef::Vec2 sprayPoint() const;
    reef::Vec2 showerGrip() const;  // a point on the shower, clear of the towel
    reef::Vec2 towelGrip() const;   // a point on the towel, clear of the shower

    // ---- trace
    std::vector<std::string> effects() const;  // effect files in order
    std::size_t effectCount(std::string_view file) const;
    std::vector<double> effectTimes(std::string_view file) const;
    static double timeOf(const std::string& traceLine);
    static std::string fileOf(const std::string& traceLine);
    // Looped effects started and not stopped since, by file.
    std::vector<std::string> loopsPlaying() const;
    // Index in the trace of the first line of that event (and file) at or after `from`.
    std::size_t traceIndex(std::string_view ev, std::string_view file = {}, std::size_t from = 0) const;

    Princess_Phase3::Parts& parts() const { return SpaInternals::parts(*spa); }
    Princess_Phase3::State& state() const { return SpaInternals::state(*spa); }

    GameHarness h;
    Princess_Phase3* spa = nullptr;
};
