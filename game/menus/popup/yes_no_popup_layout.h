#pragma once
// The exit popup's elements and timings. Positions marked "design" are
// multiplied by the scale rule; the more-apps button's is used as it is.
#include "engine/core/math.h"

namespace popup {

// Everything of the popup is drawn above the activity.
inline constexpr float kGlobalZ = 500.0f;

inline constexpr const char* kDimImage = "Complete_PopupBg.png";
// Copies stacked inside the dim background: five layers darken together.
inline constexpr int kDimCopies = 4;
inline constexpr int kDimCopyZ = 1;

struct SpriteRow {
    const char* image;
    reef::Vec2 design;  // in the container
};
inline constexpr SpriteRow kBoard{"Exit_Popup.png", {884.0f, 576.0f}};
inline constexpr SpriteRow kYes{"Exit_PopupBtn.png", {745.0f, 520.0f}};
inline constexpr SpriteRow kNo{"Exit_PopupBtn.png", {887.0f, 520.0f}};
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
