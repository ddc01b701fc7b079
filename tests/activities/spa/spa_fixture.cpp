/*
 * Carries a spa test from stage to stage with timed finger moves, then reads the sounds back out
 * of the harness trace. startSpa has to come first, since the other moves go through the spa
 * pointer it sets. Each stage helper relies on the state the one before left: fillTub brings in
 * the hair buttons, a drop needs waitForMask before rinse, and rinse leaves the foam that wipeAll
 * removes. The trace readers scan the whole trace again on each call, so clearing it resets their
 * answers.
 */
#include "tests/activities/spa/spa_fixture.h"

#include <cstdlib>
#include <map>

using namespace reef;

void SpaTest::startSpa() {
    spa = h.show<Princess_Phase3>(ScreenId::Spa);
    ASSERT_NE(spa, nullptr);
}

Vec2 SpaTest::world(Vec2 layerPoint) const { return spa->convertToWorldSpace(layerPoint); }

void SpaTest::fillTub() {
    tapAt(world(parts().tap));
    h.seconds(2.5);
    tapAt(world(parts().tap));
    h.seconds(1.6);  // hairView after 1 s, the panel in 0.4 s later
}

// Buttons count from 1, so n = 2 drags hairButtons[1]; 0 would index out of range.
void SpaTest::dropHairMask(int n) {
    const Vec2 from = world(parts().hairButtons[std::size_t(n - 1)]);
    const Vec2 to = world(Vec2(580, 540));
    h.drag(from.x, from.y, to.x, to.y, 0.5);
}

void SpaTest::dropFaceMask(int n) {
    const Vec2 from = world(parts().faceButtons[std::size_t(n - 1)]);
    const Vec2 to = world(Vec2(470, 470));
    h.drag(from.x, from.y, to.x, to.y, 0.5);
}

Vec2 SpaTest::sprayPoint() const { return state().stageNo == spa::Stage::Face ? Vec2(380, 520) : Vec2(400, 500); }

Vec2 SpaTest::showerGrip() const {
    const Rect s = parts().shower->getBoundingBox(), t = parts().towel->getBoundingBox();
    // Halfway between the two left edges, which is on the shower and clear of the towel as long as
    // the shower sticks out to the left. With edges at 100 and 140 the finger lands at x = 120.
    return {(s.minX() + t.minX()) / 2, s.midY()};
}

Vec2 SpaTest::towelGrip() const {
    const Rect s = parts().shower->getBoundingBox(), t = parts().towel->getBoundingBox();
    return {(s.maxX() + t.maxX()) / 2, t.midY()};
}

int SpaTest::showerStrokes(int strokes) {
    downAt(world(showerGrip()));
    const Vec2 p = sprayPoint();
    for (int i = 0; i < strokes; ++i) moveLayer(Vec2(p.x + float(i % 5), p.y));
    return strokes;
}

void SpaTest::rinse() {
    downAt(world(showerGrip()));
    const Vec2 p = sprayPoint();
    // The first move is made even if the pick failed; after that the loop runs only while the
    // shower is held. A rinse that completes on the seventh stroke ends it after i = 6, and the
    // cap of 20 stops a rinse that never completes.
    for (int i = 0; i < 20 && (state().showerInHand || i == 0); ++i) moveLayer(Vec2(p.x + float(i % 5), p.y));
    upAt(world(p));
}

void SpaTest::wipeAll() {
    downAt(world(towelGrip()));
    Vec2 last;
    for (Sprite* b : parts().foamBubbles) {
        // The towel's probe sits 15, 60 from the finger.
        last = b->getPosition() - Vec2(15, 60);
        moveLayer(last);
    }
    // Wiped bubbles take time to shrink, and the move after this wait lets the towel find the foam
    // gone while it is still held.
    h.seconds(0.4);
    moveLayer(last);
    upAt(world(last));
}

void SpaTest::toHairFoam() {
    fillTub();
    dropHairMask(2);
    waitForMask();
    rinse();
    // The shower must be home again before wipeAll, because towelGrip works from the shower's box
    // as well as the towel's.
    h.seconds(1.2);
}

void SpaTest::throughMasks() {
    toHairFoam();
    wipeAll();
    h.seconds(2.5);  // faceView after 1 s, the buttons in 1 s later
    dropFaceMask(1);
    waitForMask();
    rinse();
    h.seconds(1.2);
    wipeAll();
    h.seconds(3.5);  // decorationView after 1 s, the panel in 2 s later
}

void SpaTest::toFood(int plate) {
    throughMasks();
    // Plates follow the first six decoration buttons: plate 1 is index 6, plate 2 is index 7.
    tapNode(parts().decoButtons[std::size_t(6 + plate - 1)]);
    h.seconds(1);
}

std::string SpaTest::fileOf(const std::string& l) { return parseTraceEvent(l).field("file"); }

double SpaTest::timeOf(const std::string& l) { return parseTraceEvent(l).t; }

std::vector<std::string> SpaTest::effects() const {
    std::vector<std::string> out;
    for (const TraceEvent& e : h.parsed("effect")) out.push_back(e.field("file"));
    return out;
}

std::size_t SpaTest::effectCount(std::string_view file) const {
    std::size_t n = 0;
    for (const std::string& f : effects()) n += f == file;
    return n;
}

std::vector<double> SpaTest::effectTimes(std::string_view file) const { return h.effectTimes(file); }

std::vector<std::string> SpaTest::loopsPlaying() const {
    std::map<long, std::string> playing;
    for (const std::string& l : h.trace) {
        // The missing closing quote is deliberate: this prefix matches effect, effect_stop and
        // effects_stop_all, and spares parsing the other lines.
        if (l.find("\"ev\":\"effect") == std::string::npos) continue;
        const TraceEvent e = parseTraceEvent(l);
        // Loops are keyed by id, so two plays of one file are tracked and stopped separately.
        if (e.ev == "effects_stop_all") playing.clear();
        else if (e.ev == "effect_stop") playing.erase(long(e.number("id")));
        else if (e.ev == "effect" && e.field("loop") == "true") playing[long(e.number("id"))] = e.field("file");
    }
    std::vector<std::string> out;
    for (auto& [id, file] : playing) out.push_back(file);
    return out;
}

std::size_t SpaTest::traceIndex(std::string_view ev, std::string_view file, std::size_t from) const {
    // Here the closing quote makes the name exact, so "effect" does not match "effect_stop".
    const std::string key = "\"ev\":\"" + std::string(ev) + "\"";
    for (std::size_t i = from; i < h.trace.size(); ++i) {
        const std::string& l = h.trace[i];
        if (l.find(key) == std::string::npos) continue;
        if (file.empty() || parseTraceEvent(l).field("file") == file) return i;
    }
    // No match gives the trace size, so callers compare against it before indexing.
    return h.trace.size();
}
