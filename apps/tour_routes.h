#pragma once
// The tour's activity sections as routes for the monkey. The tour marks
// each level's section with a "# ====" line; section N runs from the level
// selection into level N's activity, through its visit script and out again.
// The tour is built into the program (its includes put in place), so an
// installed copy steers the same as one in the build folder.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/automation/script.h"

// The tour's text with its includes in place, made at build time.
extern const char* const kBuiltInTour;

struct TourRoutes {
    std::array<std::vector<reef::script::Command>, 4> routes;  // bath, pool, spa, party
    std::string error;  // why there are none
};

// Routes from a tour's text, includes already in place.
TourRoutes tourRoutes(std::string_view tourText);
