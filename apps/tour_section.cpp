/*
 * Cuts one screen's steps out of the built-in tour text by searching for its marker lines.
 */
#include "apps/tour_script.h"

std::string tourSection(std::string_view screen) {
    // The newline makes the whole name match: "spa" does not find a marker for "spa2".
    const std::string start = "# -- screen " + std::string(screen) + "\n";
    const std::string_view text(kTourScript);
    const std::size_t from = text.find(start);
    if (from == std::string_view::npos) return {};
    const std::size_t body = from + start.size();
    const std::size_t to = text.find("# -- end", body);
    return std::string(text.substr(body, to == std::string_view::npos ? std::string_view::npos : to - body));
}
