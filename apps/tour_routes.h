#pragma once
// The tour's activity sections as routes for the monkey. A `route NAME`
// line starts the section that leads to activity NAME; it runs to the next
// `route` line or the end: from the level selection into the activity,
// through its visit script and out again. The tour is built into the
// program (its includes put in place), so an installed copy steers the
// same as one in the build folder.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/automation/script.h"
#include "game/frame/screen_table.h"

// The tour's text with its includes in place, made at build time.
extern const char* const kBuiltInTour;

struct TourRoutes {
    std::array<std::vector<reef::script::Command>, kLevelCount> routes;  // by activity, level 1 first
    std::string error;  // why there are none
};

// Routes from a tour's text, includes already in place.
TourRoutes tourRoutes(std::string_view tourText);
