/*
 * Gathers the text of log lines, without tags, from construction to destruction. The observer
 * points at this object, so pass it by reference; echo stays off afterwards.
 */
#pragma once
// The engine's log lines, caught for a case instead of echoed.
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/log.h"

struct LogLines {
    std::vector<std::string> lines;
    LogLines() {
        reef::log::setEcho(false);
        reef::log::setObserver([this](std::string_view, std::string_view t) { lines.emplace_back(t); });
    }
    ~LogLines() { reef::log::setObserver(nullptr); }
    bool has(std::string_view s) const { return all().find(s) != std::string::npos; }
    std::string all() const {
        std::string s;
        for (auto& l : lines) s += l + "\n";
        return s;
    }
};
