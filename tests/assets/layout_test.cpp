// Sizes the screens' layout depends on: the party's buttons must not overlap
// (their hit tests are not exclusive, so one tap would start two activities),
// and the bath face and its eyes must sit inside their parents.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "game/activities/party/party_tables.h"
#include "manifest.h"

namespace lagoonetta::assets {
namespace {

struct Rect {
    double left, bottom, right, top;
};

std::map<std::string, const Entry*> byName(const std::vector<Entry>& entries) {
    std::map<std::string, const Entry*> m;
    for (const auto& e : entries) m[e.name] = &e;
    return m;
}

// Box of an image at (x, y) with anchor (ax, ay), scale s, swinging up to
// ±degrees about the anchor: the union over the swing's extremes.
Rect swingBox(const Entry& e, double x, double y, double ax, double ay, double s, double degrees) {
    Rect box{1e9, 1e9, -1e9, -1e9};
    for (double a : {-degrees, 0.0, degrees}) {
        const double r = a * std::numbers::pi / 180, c = std::cos(r), n = std::sin(r);
        for (double u : {0.0, 1.0})
            for (double v : {0.0, 1.0}) {
                const double dx = (u - ax) * e.width * s, dy = (v - ay) * e.height * s;
                const double px = x + dx * c + dy * n, py = y - dx * n + dy * c;  // clockwise rotation
                box = {std::min(box.left, px), std::min(box.bottom, py), std::max(box.right, px), std::max(box.top, py)};
            }
    }
    return box;
}

bool overlap(const Rect& a, const Rect& b) {
    return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

TEST(AssetLayout, PartyButtonsStayApartWhileTheyPulseAndSwing) {
    const auto entries = readManifest(ASSET_MANIFEST_DIR);
    auto m = byName(entries);
    // The buttons as the party's table builds them, at the design size
    // (every design scale is 1), at their widest pulse and their furthest swing.
    using namespace party;
    struct Button {
        const char* name;
        double x, y, ax, ay, scale, degrees;
    };
    std::vector<Button> buttons;
    for (const Element& e : kScenery) {
        if (e.handle != Handle::HornButton && e.handle != Handle::DrinkButton && e.handle != Handle::BalloonButton &&
            e.handle != Handle::RadioButton)
            continue;
        double scale = e.scale == Scale::Mean || e.scale == Scale::Custom ? e.k : 1.0, degrees = 0;
        if (e.idle.loop == Loop::ScaleMean) scale *= std::max(e.idle.a, e.idle.b);
        if (e.idle.loop == Loop::RotateTo) degrees = std::max(std::abs(e.idle.a), std::abs(e.idle.b));
        buttons.push_back({e.file, e.x, e.y, e.ax, e.ay, scale, degrees});
    }
    ASSERT_EQ(buttons.size(), 4u);
    std::vector<Rect> boxes;
    for (const auto& b : buttons) {
        ASSERT_TRUE(m.count(b.name)) << b.name;
        boxes.push_back(swingBox(*m[b.name], b.x, b.y, b.ax, b.ay, b.scale, b.degrees));
    }
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(overlap(boxes[i], boxes[j])) << buttons[i].name << " overlaps " << buttons[j].name;
}

TEST(AssetLayout, BathFaceAndEyesFitTheirParents) {
    const auto entries = readManifest(ASSET_MANIFEST_DIR);
    auto m = byName(entries);
    const Entry& body = *m.at("bath_body01.png");
    const Entry& face = *m.at("P1_char2_face.png");
    const Entry& eye = *m.at("P1_char1_eyeback_L.png");
    // Children sit at local points counted from the parent's lower-left corner.
    const Rect bodyRect{0, 0, double(body.width), double(body.height)};
    const Rect faceInBody = swingBox(face, 113, 514, 0.5, 0.5, 1.0, 0);
    EXPECT_TRUE(faceInBody.left >= 0 && faceInBody.bottom >= 0 && faceInBody.right <= bodyRect.right &&
                faceInBody.top <= bodyRect.top);
    for (double x : {8.0, 32.0}) {
        const Rect eyeInFace = swingBox(eye, x, 40, 0.5, 0.5, 1.1, 0);
        EXPECT_TRUE(eyeInFace.left >= 0 && eyeInFace.bottom >= 0 && eyeInFace.right <= face.width &&
                    eyeInFace.top <= face.height)
            << "eye at local x " << x;
    }
}

}  // namespace
}  // namespace lagoonetta::assets
