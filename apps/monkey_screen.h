#pragma once
// What the monkey sees: the screen shown and the images on it, read from
// the scene graph the way a player reads the screen.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

struct ScreenLook {
    std::string scene;  // the running scene's name ("BathView"), empty while none
    struct Shown {
        std::string image;
        reef::Vec2 centre;
        std::uint8_t opacity;
    };
    std::vector<Shown> sprites;  // visible ones, in draw order

    static ScreenLook now();
    // Centres of the visible sprites showing this image, left to right.
    std::vector<reef::Vec2> find(std::string_view image) const;
    std::optional<std::uint8_t> opacityOf(std::string_view image) const;
    bool exitPopupOpen() const { return !find("Exit_Popup.png").empty(); }
};

// The four activities, by scene name, in level order.
// Where the running scene's activity stands in the screen table's
// activities; -1 when it is no activity.
int activityIndex(std::string_view scene);
