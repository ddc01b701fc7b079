#include "apps/tour_routes.h"

#include <sstream>

TourRoutes tourRoutes(std::string_view tourText) {
    TourRoutes out;
    reef::script::ParseResult tour = reef::script::parse(tourText);
    if (!tour.ok) {
        out.error = "the built-in tour: " + tour.error;
        return out;
    }
    // The lines where a level's section starts.
    std::vector<int> starts;
    std::istringstream lines{std::string(tourText)};
    std::string line;
    for (int n = 1; std::getline(lines, line); ++n)
        if (line.rfind("# ====", 0) == 0) starts.push_back(n);
    for (reef::script::Command& c : tour.commands) {
        int section = 0;
        for (int s : starts) section += s < c.line;
        if (section >= 1 && section <= 4) out.routes[std::size_t(section - 1)].push_back(std::move(c));
    }
    for (const auto& r : out.routes)
        if (r.empty()) out.error = "the built-in tour has fewer than four level sections";
    return out;
}
