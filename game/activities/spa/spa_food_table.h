#pragma once
// Stage 5: the food on the chosen plate. The pieces are hidden hit areas
// laid out round the plate's landing point; the first in list order wins.
#include <array>
#include <span>

#include "game/activities/spa/spa_scene_table.h"

namespace spa {

struct FoodPiece {
    int piece;                           // K: the picture and the tag
    reef::Vec2 at;                       // layer point
    const char* hitFile = nullptr;       // null: "phase3_foodNw_M-side_0<plate>_0<K>.png"
};

inline constexpr std::array<FoodPiece, 8> kPlate1Pieces{{
    {1, {228, 226}}, {2, {289, 210}}, {4, {406, 190}}, {6, {471, 190}},
    {3, {357, 221}}, {5, {431, 217}}, {8, {593, 191}}, {7, {528, 198}},
}};
inline constexpr std::array<FoodPiece, 6> kPlate2Pieces{{
    {1, {223, 231}}, {2, {293, 215}}, {4, {386, 189}}, {3, {359, 227}}, {5, {444, 209}}, {6, {535, 199}},
}};
// Pieces 3 and 4 have two hit areas each; the last piece's hit area has a
// picture of its own, its bite the usual one.
inline constexpr std::array<FoodPiece, 9> kPlate3Pieces{{
    {1, {264, 203}}, {2, {330, 185}}, {4, {403, 173}}, {5, {548, 167}}, {3, {359, 212}},
    {3, {415, 215}}, {4, {451, 178}}, {6, {482, 212}}, {7, {556, 219}, "phase3_foodNw_M-side_03_07_2.png"},
}};
inline constexpr std::array<std::span<const FoodPiece>, 3> kPlates{kPlate1Pieces, kPlate2Pieces, kPlate3Pieces};

inline constexpr const char* kFoodFile = "phase3_foodNw_M-side_0%d_0%d.png";  // (plate, piece)

inline constexpr Row kBite{.file = "phase3_foodNw_M-side_03_02.png", .z = 1, .x = 362, .y = 202,
                           .scale = Scale::Custom, .k = 0, .ky = 0};
inline constexpr float kBiteInHand = 0.6f;        // times (ScaleX, ScaleY)
inline constexpr float kBiteAbovePick = 30;       // times ScaleY
inline constexpr float kBiteAboveDrag = 44;       // times ScaleY
inline constexpr float kBiteBelowLips = 10;       // layer units
inline constexpr float kBiteShrink = 0.6f, kBiteToLips = 0.3f;
inline constexpr float kBiteBackTime = 0.2f, kBiteBackShrink = 0.4f;
inline constexpr float kPlatePickGrow = 1.01f;    // times (ScaleX, ScaleY), in 0.2 s

inline constexpr float kChewAfter = 0.1f;
inline constexpr float kCommentAfter = 1;
inline constexpr const char* kLipsFrame = "girl_lips_3_0%d.png";
inline constexpr std::array<int, 9> kChewOrder{1, 2, 3, 4, 3, 4, 3, 2, 1};
inline constexpr float kChewDelay = 0.12f;
inline constexpr const char* kLipsAtRest = "girl_lips_3_01.png";

inline constexpr const char* kPickPlate1 = "common pick.mp3";
inline constexpr const char* kPickOtherPlates = "Other button.mp3";
inline constexpr const char* kEatSound = "eat.mp3";

// The comment by plate: for an odd random number, for an even one.
struct Comment {
    const char* odd;
    const char* even;
};
inline constexpr std::array<Comment, 3> kComments{{
    {"wow it was tasty and yummy.mp3", "the food is delicious.mp3"},
    {"i just love the fresh fruits.mp3", "the food is delicious.mp3"},
    {"wow it's so natural.mp3", "wow it's so natural.mp3"},
}};

}  // namespace spa
