#pragma once
// The garden the title and the dance party stand in, written once: the
// background, the house, the tub with the princess and the boy beside it,
// the trees. Each screen takes these rows into its own table, at its own
// place in its building order, with its own row number, its handle and the
// few fields it changes:
//
//   take(9, Garden::kLounger, {.inset = Inset::MinusI5Height}),
//
// The spa builds the same background and the same face of the princess.
#include <optional>
#include <type_traits>

#include "game/common/layout.h"

namespace garden {

using namespace layout::words;

// A cloud waits, crosses 1800 points in 12 s and starts again.
constexpr IdleLoop cloudDrift(double wait) { return {Loop::CloudDrift, 12.0, 1800, wait}; }

// The rows, in the title's building order; `Handle` is the taking screen's.
template <class Handle>
struct Rows {
    using Row = layout::Row<Handle>;

    static constexpr Row kBackground{.file = "main_bg01.png", .x = 512, .y = 384, .scale = Scale::XY};
    static constexpr Row kFloor{.file = "phase3_bg_floar.png", .x = 512, .y = 308, .pos = Pos::Raw};
    // The frames step 0.7f s, a float.
    static constexpr Row kWater{.file = "phase3_bg_water_1.png", .x = 512, .y = 751, .pos = Pos::HangFrom,
                                .anchored = true, .ax = 0.5f, .ay = 1.0f, .scale = Scale::Custom, .k = 1.0f,
                                .ky = 0.75f, .idle = {Loop::WaterFrames, 0.7f}};
    static constexpr Row kFirstCloud{.file = "Phase3_cloud01.png", .x = -500, .y = 725, .scale = Scale::Mean,
                                     .idle = cloudDrift(0)};
    static constexpr Row kSecondCloud{.file = "Phase3_cloud01.png", .x = -500, .y = 675, .scale = Scale::Mean,
                                      .idle = cloudDrift(3)};
    static constexpr Row kThirdCloud{.file = "Phase3_cloud01.png", .x = -500, .y = 700, .scale = Scale::Mean,
                                     .idle = cloudDrift(6)};
    static constexpr Row kHouse{.file = "phase3_home.png", .x = 977, .y = 540, .pos = Pos::Raw};
    static constexpr Row kLounger{.file = "L-chair.png", .x = 63, .y = 262, .scale = Scale::XY};
    static constexpr Row kTub{.file = "bath.png", .x = 551, .y = 245, .scale = Scale::XY};
    static constexpr Row kTubWater{.kind = Kind::FillBar, .file = "tub_water_5.png", .x = 511, .y = 296};
    // The spa's choices stand behind the default light and decoration.
    static constexpr Row kChosenTopLight{.file = "usedTopDecoLight%d.png", .x = 508, .y = 705, .scale = Scale::Mean,
                                         .chosen = Chosen::TopLight};
    static constexpr Row kChosenTableLight{.file = "usedBottomDeco%d.png", .z = 1, .x = 510, .y = 80,
                                           .scale = Scale::Mean, .chosen = Chosen::TableLight};
    static constexpr Row kGirlBody{.file = "P4G_body.png", .z = 2, .x = 558, .y = 303, .scale = Scale::XY};
    static constexpr Row kWaterFill{.kind = Kind::Bar, .file = "water-fill.png", .z = 2, .x = 511, .y = 296};

    // The princess's face, inside its layer.
    static constexpr Row kGirlFaceLayer{.kind = Kind::FaceLayer, .z = 3, .x = 0, .y = 1, .anchored = true,
                                        .ax = 0.5f, .ay = 0.0f};
    static constexpr Row kGirlEyeWhiteL{.file = "girl_eyeback_L_03.png", .parent = In::GirlFace, .x = 524, .y = 490};
    static constexpr Row kGirlEyeWhiteR{.file = "girl_eyeback_R_03.png", .parent = In::GirlFace, .x = 556, .y = 490};
    static constexpr Row kGirlEyeballL{.file = "girl_eyeball_L_03.png", .parent = In::GirlFace, .x = 526, .y = 490};
    static constexpr Row kGirlEyeballR{.file = "girl_eyeball_R_03.png", .parent = In::GirlFace, .x = 556, .y = 490};
    static constexpr Row kGirlFace{.file = "face_0f_girl_03.png", .parent = In::GirlFace, .x = 554, .y = 496};
    static constexpr Row kGirlBrowL{.file = "phase3_Eyebrow_L.png", .parent = In::GirlFace, .x = 525, .y = 503,
                                    .pos = Pos::Raw};
    static constexpr Row kGirlBrowR{.file = "phase3_Eyebrow_R.png", .parent = In::GirlFace, .x = 556, .y = 506,
                                    .pos = Pos::Raw};
    static constexpr Row kGirlLips{.file = "girl_lips_3_01.png", .parent = In::GirlFace, .z = 2, .x = 539, .y = 461};
    static constexpr Row kGirlLids{.file = "girl_eye_ani_1_03.png", .parent = In::GirlFace, .z = 2, .x = 542,
                                   .y = 492};
    static constexpr Row kGirlHair{.file = "hair_of_girl_03.png", .parent = In::GirlFace, .z = 10, .x = 542,
                                   .y = 443};

    // The boy and his face, inside its layer.
    static constexpr Row kBoyBody{.file = "P4B_body.png", .z = 5, .x = 410, .y = 323, .scale = Scale::XY};
    static constexpr Row kBoyFaceLayer{.kind = Kind::FaceLayer, .z = 7, .x = 0, .y = 5, .anchored = true,
                                       .ax = 0.5f, .ay = 0.0f};
    static constexpr Row kBoyEyeWhiteL{.file = "P4B_boy_eyeback_L_03.png", .parent = In::BoyFace, .x = 388,
                                       .y = 491, .scale = Scale::XY};
    static constexpr Row kBoyEyeWhiteR{.file = "P4B_boy_eyeback_R_03.png", .parent = In::BoyFace, .x = 417,
                                       .y = 493, .scale = Scale::XY};
    static constexpr Row kBoyEyeballL{.file = "P4B_boy_eyeball_L_03.png", .parent = In::BoyFace, .x = 388, .y = 491,
                                      .scale = Scale::XY};
    static constexpr Row kBoyEyeballR{.file = "P4B_boy_eyeball_R_03.png", .parent = In::BoyFace, .x = 419, .y = 492,
                                      .scale = Scale::XY};
    static constexpr Row kBoyFace{.file = "P4B_face_of_boy.png", .parent = In::BoyFace, .x = 395, .y = 439,
                                  .anchored = true, .ax = 0.5f, .ay = 0.0f, .scale = Scale::XY};
    static constexpr Row kBoyBrowL{.file = "P4B_boy_eyebrow_l.png", .parent = In::BoyFace, .x = 387, .y = 500,
                                   .pos = Pos::Raw};
    static constexpr Row kBoyBrowR{.file = "P4B_boy_eyebrow_r.png", .parent = In::BoyFace, .x = 419, .y = 499,
                                   .pos = Pos::Raw};
    // Open eyes until he blinks.
    static constexpr Row kBoyLids{.file = "P4B_boy_eye_ani_1_03.png", .parent = In::BoyFace, .x = 403, .y = 493,
                                  .scale = Scale::XY, .opacity = 0};
    static constexpr Row kBoyHair{.file = "phase4_boy_hair.png", .parent = In::BoyFace, .x = 394, .y = 523,
                                  .pos = Pos::Raw};
    static constexpr Row kBoyEar{.file = "phase4_boy_ear.png", .parent = In::BoyFace, .x = 359, .y = 484,
                                 .pos = Pos::Raw};
    static constexpr Row kBoyLips{.file = "P4B_char1_lips_3.png", .parent = In::BoyFace, .x = 403, .y = 460,
                                  .scale = Scale::XY};

    // The front of the scene.
    static constexpr Row kTubFront{.file = "bath_front.png", .z = 8, .x = 510, .y = 160, .scale = Scale::XY};
    static constexpr Row kTap{.file = "tap-on.png", .z = 8, .x = 819, .y = 261, .scale = Scale::XY};
    static constexpr Row kTopLight{.file = "usedTopDecoLight1.png", .z = 25, .x = 512, .y = 722};
    static constexpr Row kTableLight{.file = "usedBottomDeco3.png", .z = 8, .x = 472, .y = 112, .scale = Scale::XY,
                                     .idle = {Loop::ScaleXY, 1.0, 0.99f, 1.0f}};
    static constexpr Row kTreeLeft{.file = "top_tree_left.png", .z = 9, .x = 74, .y = 618,
                                   .inset = Inset::MinusI5Width, .scale = Scale::XY,
                                   .idle = {Loop::RotateTo, 5.5, -5, 0}};
    static constexpr Row kTreeRight{.file = "top_tree_right.png", .z = 9, .x = 861, .y = 480,
                                    .inset = Inset::PlusI5Width, .scale = Scale::XY,
                                    .idle = {Loop::RotateTo, 3.5, 2, 0}};
    static constexpr Row kFrontProp{.file = "M_obj01.png", .z = 9, .x = 512, .y = 158, .scale = Scale::XY,
                                    .idle = {Loop::ScaleUniformX, 3.5, 1.05f, 1.0f}};
};

// What a screen changes in a garden row it takes; what is left out stays.
template <class Handle>
struct Change {
    std::optional<float> x{}, y{};
    std::optional<Inset> inset{};
    std::optional<int> opacity{};
    std::optional<IdleLoop> idle{};
    std::optional<Handle> handle{};
};

// A garden row as row `row` of a screen's table, with its changes.
template <class Handle>
constexpr layout::Row<Handle> take(int row, layout::Row<Handle> r,
                                   const Change<std::type_identity_t<Handle>>& change = {}) {
    r.row = row;
    if (change.x) r.x = *change.x;
    if (change.y) r.y = *change.y;
    if (change.inset) r.inset = *change.inset;
    if (change.opacity) r.opacity = *change.opacity;
    if (change.idle) r.idle = *change.idle;
    if (change.handle) r.handle = *change.handle;
    return r;
}

}  // namespace garden
