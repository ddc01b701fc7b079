#pragma once
// The exit popup's elements and timings. The sprites are layout rows
// (game/common/layout.h); the more-apps button's place is used as it is.
#include "engine/core/math.h"
#include "game/common/layout.h"

namespace popup {

using namespace layout::words;
using Row = layout::Row<layout::NoHandle>;

// Everything of the popup is drawn above the activity.
inline constexpr float kGlobalZ = 500.0f;

// Stands where the frame says (frameFor, below).
inline constexpr Row kDim{.file = "Complete_PopupBg.png", .globalZ = kGlobalZ, .pos = Pos::Raw, .scale = Scale::XY};
// Copies stacked inside the dim background, at its centre: five layers
// darken together.
inline constexpr int kDimCopies = 4;
inline constexpr Row kDimCopy{.file = "Complete_PopupBg.png", .z = 1, .pos = Pos::Raw};

// In the container.
inline constexpr Row kBoard{.file = "Exit_Popup.png", .globalZ = kGlobalZ, .x = 884, .y = 576, .scale = Scale::XY};
inline constexpr Row kYes{.file = "Exit_PopupBtn.png", .globalZ = kGlobalZ, .x = 745, .y = 520, .scale = Scale::XY};
inline constexpr Row kNo{.file = "Exit_PopupBtn.png", .globalZ = kGlobalZ, .x = 887, .y = 520, .scale = Scale::XY};
// Without the more-apps button, No moves into its place.
inline constexpr float kNoShiftWithoutMoreApps = 140.0f;

inline constexpr const char* kFont = "arialbd_0.ttf";
struct ButtonText {
    const char* text;
    float size;
    int outline;  // black
    int z;        // in its button, at the button's centre
};
inline constexpr ButtonText kYesText{"Yes", 40.0f, 2, 1};
inline constexpr ButtonText kNoText{"No", 40.0f, 2, 1};

struct QuestionText {
    const char* text;
    float size;
    reef::Vec2 design;  // in the container
    reef::Size box;     // text centred both ways
    int z;
};
inline constexpr QuestionText kQuestion{"Are You Sure You Want To Exit?", 30.0f, {881.0f, 580.0f}, {400.0f, 200.0f}, 1};

// The popup's own more-apps button, in the container.
inline constexpr int kMoreAppsZ = 100;
inline constexpr reef::Vec2 kMoreAppsAt{1020.0f, 520.0f};

// Where the container and the dim background go for a given window: the
// landscape layout, or the larger portrait one.
struct Frame {
    reef::Vec2 container;
    float containerScale;
    reef::Vec2 dim;
};
inline constexpr reef::Vec2 kContainerLandscape{0.0f, -20.0f};
inline constexpr reef::Vec2 kContainerPortrait{-600.0f, -270.0f};
inline constexpr float kContainerPortraitScale = 1.2f;
inline constexpr float kDimPortraitLift = 40.0f;

constexpr Frame frameFor(reef::Size window) {
    const reef::Vec2 centre{window.width / 2, window.height / 2};
    if (window.width < window.height)
        return {kContainerPortrait, kContainerPortraitScale, {centre.x, centre.y + kDimPortraitLift}};
    return {kContainerLandscape, 1.0f, centre};
}

inline constexpr const char* kTapSound = "common tap.mp3";
// From the answer's tap to closing (or to leaving, which waits a bit more).
inline constexpr double kAnswerDelay = 0.4;
inline constexpr double kLeaveDelay = 0.1;

inline constexpr const char* kAnalyticsName = "Fixerly : YES_NO_Popup";

}  // namespace popup
