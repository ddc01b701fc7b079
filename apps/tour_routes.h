#pragma once
// The tour's activity sections as routes for the monkey. The tour marks
// each level's section with a "# ====" line; section N runs from the level
// selection into level N's activity, through its visit script and out again.
#include <array>
#include <string>
#include <vector>

#include "engine/automation/script.h"

struct TourRoutes {
    std::array<std::vector<reef::script::Command>, 4> routes;  // bath, pool, spa, party
    std::string error;  // why there are none
};

TourRoutes loadTourRoutes(const std::string& tourPath);
