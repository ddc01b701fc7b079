#pragma once
// One line of the trace, parsed: its time, its event name and its fields.
// String fields come unquoted; numbers, true/false, lists and objects as
// they are written. Every test reads the trace through this.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct TraceEvent {
    double t = -1;
    std::string ev;
    std::vector<std::pair<std::string, std::string>> fields;  // in line order, t and ev included

    bool has(std::string_view key) const;
    // The field's text, or empty when the line has none.
    std::string field(std::string_view key) const;
    double number(std::string_view key) const;  // 0 when absent
};

// A line that is not a JSON object gives an event with no name.
TraceEvent parseTraceEvent(std::string_view line);
