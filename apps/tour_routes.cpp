#include "apps/tour_routes.h"

#include "game/frame/script_file.h"

TourRoutes loadTourRoutes(const std::string& tourPath) {
    TourRoutes out;
    ScriptFile tour = loadScriptFile(tourPath);
    if (!tour.ok()) {
        out.error = tour.error;
        return out;
    }
    // The file checked that each route names an activity.
    int section = -1;
    for (reef::script::Command& c : tour.commands) {
        if (c.op == reef::script::Op::Route) {
            ScreenId id{};
            section = screenByName(c.name, id) ? activityIndex(id) : -1;
        } else if (section >= 0) {
            out.routes[std::size_t(section)].push_back(std::move(c));
        }
    }
    for (std::size_t i = 0; i < out.routes.size(); ++i)
        if (out.routes[i].empty())
            out.error = tourPath + " has no route to " + screenIdName(kActivityScreens[i]);
    return out;
}
