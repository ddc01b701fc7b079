// A turned picture blended in one pass gives pixman's own nearest picture,
// pixel for pixel: the same source pixels picked at every angle, scale and
// mirror, nothing drawn outside the source, the same rounding, faded or lit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/backends/software/turned_blend.h"

namespace {

constexpr int kSrcW = 37, kSrcH = 23, kFrameW = 96, kFrameH = 80;

// Clear, opaque and half-covered pixels, premultiplied.
std::vector<std::uint32_t> sourcePixels() {
    std::vector<std::uint32_t> px(std::size_t(kSrcW) * kSrcH);
    std::uint32_t seed = 12345;
    for (std::uint32_t& p : px) {
        seed = seed * 1103515245u + 12345u;
        const std::uint32_t pick = (seed >> 16) % 3;
        const std::uint32_t a = pick == 0 ? 0 : pick == 1 ? 255 : (seed >> 8) & 255;
        auto c = [&](int shift) { return ((seed >> shift) & 255) * a / 255; };
        p = a << 24 | c(3) << 16 | c(11) << 8 | c(19);
    }
    return px;
}

std::vector<std::uint32_t> framePixels() {
    std::vector<std::uint32_t> px(std::size_t(kFrameW) * kFrameH);
    for (std::size_t i = 0; i < px.size(); ++i) px[i] = 0xff000000u | std::uint32_t(i * 2654435761u >> 8);
    return px;
}

struct Placement {
    double angle, scaleX, scaleY, x, y;
};

pixman_transform_t frameToSource(const Placement& p) {
    pixman_f_transform forward, inverse;
    pixman_f_transform_init_identity(&forward);
    const double c = std::cos(p.angle), s = std::sin(p.angle);
    forward.m[0][0] = c * p.scaleX, forward.m[0][1] = -s * p.scaleY, forward.m[0][2] = p.x;
    forward.m[1][0] = s * p.scaleX, forward.m[1][1] = c * p.scaleY, forward.m[1][2] = p.y;
    pixman_f_transform_invert(&inverse, &forward);
    pixman_transform_t t;
    pixman_transform_from_pixman_f_transform(&t, &inverse);
    return t;
}

// pixman's picture of the same: OVER through an opacity mask, or a
// particle's light in its two passes.
void pixmanBlend(const std::vector<std::uint32_t>& src, const pixman_transform_t& t, std::vector<std::uint32_t>& frame,
                 reef::TurnedInk ink) {
    pixman_image_t* s =
        pixman_image_create_bits(PIXMAN_a8r8g8b8, kSrcW, kSrcH, const_cast<std::uint32_t*>(src.data()), kSrcW * 4);
    pixman_image_t* d = pixman_image_create_bits(PIXMAN_a8r8g8b8, kFrameW, kFrameH, frame.data(), kFrameW * 4);
    const pixman_color_t o{0, 0, 0, std::uint16_t(ink.opacity * 257)};
    pixman_image_t* opacity = ink.opacity == 255 ? nullptr : pixman_image_create_solid_fill(&o);
    pixman_image_set_transform(s, &t);
    pixman_image_set_filter(s, PIXMAN_FILTER_NEAREST, nullptr, 0);
    auto composite = [&](pixman_op_t op, pixman_image_t* mask) {
        pixman_image_composite32(op, s, mask, d, 3, 2, 0, 0, 3, 2, kFrameW - 8, kFrameH - 3);
    };
    if (ink.kind == reef::TurnedInk::Over) {
        composite(PIXMAN_OP_OVER, opacity);
    } else {
        auto c = [&](int shift) { return std::uint16_t(((ink.light >> shift) & 255) * 257); };
        const pixman_color_t l{c(16), c(8), c(0), c(24)};
        pixman_image_t* light = pixman_image_create_solid_fill(&l);
        pixman_image_set_component_alpha(light, 1);
        composite(PIXMAN_OP_OUT_REVERSE, opacity);
        composite(PIXMAN_OP_ADD, light);
        pixman_image_unref(light);
    }
    for (pixman_image_t* i : {s, d, opacity})
        if (i) pixman_image_unref(i);
}

TEST(TurnedBlend, PicksAndBlendsThePixelsPixmanDoes) {
    const Placement placements[] = {
        {0.05, 1, 1, 30, 20},         // a slight sway
        {-0.3, 1.7, 1.2, 40, 10},     // turned and stretched
        {2.5, 0.6, 0.8, 50, 60},      // nearly upside down, shrunk
        {0.7, -1.3, 1, 60, 30},       // mirrored
        {1.5707963, 2, 2, 70, -10},   // a quarter turn, off the top
        {0.2, 1, 1, -20, 50},         // off the left edge
        {0, 1.5, 1.5, 10, 10},        // upright (no turn at all)
    };
    // Opaque, faded, and a tinted particle's light (premultiplied by 200).
    const reef::TurnedInk inks[] = {{}, {.opacity = 90}, {.kind = reef::TurnedInk::Light, .opacity = 200,
                                                          .light = 0xc8b43c10u}};
    const std::vector<std::uint32_t> src = sourcePixels(), background = framePixels();
    for (const reef::TurnedInk& ink : inks)
        for (const Placement& p : placements) {
            SCOPED_TRACE(testing::Message() << "ink " << int(ink.kind) << " opacity " << int(ink.opacity) << " angle "
                                            << p.angle << " scale " << p.scaleX << "," << p.scaleY);
            const pixman_transform_t t = frameToSource(p);
            std::vector<std::uint32_t> ours = background, theirs = background;
            reef::blendTurned({src.data(), kSrcW, kSrcH, kSrcW}, t, {ours.data(), kFrameW}, 3, 2, kFrameW - 5,
                              kFrameH - 1, ink);
            pixmanBlend(src, t, theirs, ink);
            int differing = 0, changed = 0;
            for (std::size_t i = 0; i < ours.size(); ++i) {
                differing += ours[i] != theirs[i];
                changed += ours[i] != background[i];
            }
            EXPECT_EQ(differing, 0);
            EXPECT_GT(changed, 50) << "the picture should show";
        }
}

TEST(TurnedBlend, LeavesTheFrameAloneWhereTheSourceIsNot) {
    const std::vector<std::uint32_t> src = sourcePixels();
    std::vector<std::uint32_t> frame = framePixels();
    const std::vector<std::uint32_t> before = frame;
    // The source placed far right of the rows drawn, and a box of no rows.
    reef::blendTurned({src.data(), kSrcW, kSrcH, kSrcW}, frameToSource({0.3, 1, 1, 500, 20}), {frame.data(), kFrameW},
                      0, 0, kFrameW, kFrameH);
    reef::blendTurned({src.data(), kSrcW, kSrcH, kSrcW}, frameToSource({0.3, 1, 1, 30, 20}), {frame.data(), kFrameW}, 0,
                      10, kFrameW, 10);
    EXPECT_EQ(frame, before);
}

}  // namespace
