#pragma once
// Command-line options of the desktop program.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform/log.h"

struct Options {
    bool headless = false;
    std::optional<double> seconds;
    std::string script;
    std::string trace;  // "-" is standard output
    std::uint64_t seed = 1;
    bool seedGiven = false;
    int width = 1024, height = 768;
    std::string assets;
    std::string dataDir;
    std::string screenshotDir;
    bool javaHost = false;
    std::string startScreen;  // jump to this screen right after start-up
    std::optional<double> monkey;
    bool help = false;
    bool version = false;
    bool checkDisplay = false;
    bool stats = false;  // figures for the benchmark table
    bool labels = false;  // each image's file name over it
    std::string frameTimes;  // each frame's wall time, drawn as a window draws
    reef::log::Level logLevel = reef::log::Level::Warn;
};

// Fills `out` or returns an error message naming the bad option.
std::optional<std::string> parseOptions(int argc, char** argv, Options& out);
const char* helpText();
