/*
 * Parses the tour's text and deals its commands out to one list per activity, in a single pass
 * that remembers the current section.
 */
#include "apps/tour_routes.h"

TourRoutes tourRoutes(std::string_view tourText) {
    TourRoutes out;
    reef::script::ParseResult tour = reef::script::parse(tourText);
    if (!tour.ok) {
        out.error = "the built-in tour: " + tour.error;
        return out;
    }
    int section = -1;
    for (reef::script::Command& c : tour.commands) {
        if (c.op == reef::script::Op::Route) {
            ScreenId id{};
            section = screenByName(c.name, id) ? activityIndex(id) : -1;
            if (section < 0) {
                out.error = "the built-in tour routes to " + c.name + ", not an activity";
                return out;
            }
        } else if (section >= 0) {
            // Commands before the first route line are dropped; a second route line for the same
            // activity appends to its list.
            out.routes[std::size_t(section)].push_back(std::move(c));
        }
    }
    // With several routes missing, the error names the last one.
    for (std::size_t i = 0; i < out.routes.size(); ++i)
        if (out.routes[i].empty()) out.error = "the built-in tour has no route to " + std::string(screenIdName(kActivityScreens[i]));
    return out;
}
