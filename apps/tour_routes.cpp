/*
 * Loads the tour's commands, reads the same file again for its heading lines, and sorts each
 * command into one of four routes by the headings above it.
 */
#include "apps/tour_routes.h"

#include <cstdlib>
#include <sstream>

#include "engine/storage/safe_file.h"
#include "game/frame/script_file.h"

TourRoutes loadTourRoutes(const std::string& tourPath) {
    TourRoutes out;
    ScriptFile tour = loadScriptFile(tourPath);
    if (!tour.ok()) {
        out.error = tour.error;
        return out;
    }
    // The tour's own line numbers where a level's section starts.
    const reef::files::ReadResult text = reef::files::readRegular(tourPath, reef::script::kMaxScriptBytes);
    std::vector<int> starts;
    std::istringstream lines(text.data);
    std::string line;
    for (int n = 1; std::getline(lines, line); ++n)
        if (line.rfind("# ====", 0) == 0) starts.push_back(n);
    // Commands of an included visit belong to the section around the include.
    const std::string own = tourPath + ": line ";
    int section = 0;
    for (std::size_t i = 0; i < tour.commands.size(); ++i) {
        if (tour.where[i].rfind(own, 0) == 0) {
            const int at = std::atoi(tour.where[i].c_str() + own.size());
            section = 0;
            for (int s : starts) section += s < at;
        }
        // Commands before the first heading (section 0) or after a fifth are left out.
        if (section >= 1 && section <= 4) out.routes[std::size_t(section - 1)].push_back(tour.commands[i]);
    }
    for (const auto& r : out.routes)
        if (r.empty()) out.error = tourPath + " has fewer than four level sections";
    return out;
}
