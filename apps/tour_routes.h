#pragma once
// The tour's activity sections as routes for the monkey. A `route NAME`
// line starts the section that leads to activity NAME; it runs to the next
// `route` line or the end: from the level selection into the activity,
// through its visit script and out again.
#include <array>
#include <string>
#include <vector>

#include "engine/automation/script.h"
#include "game/frame/screen_table.h"

struct TourRoutes {
    std::array<std::vector<reef::script::Command>, kLevelCount> routes;  // by activity, level 1 first
    std::string error;  // why there are none
};

TourRoutes loadTourRoutes(const std::string& tourPath);
