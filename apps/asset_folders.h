#pragma once
// Where the assets come from: the built-in pack, found from the program's
// own place, and an optional folder of the player's own art laid over it.
#include <cstddef>
#include <filesystem>
#include <string>

// The pack beside the program (a build folder: assets/) or, for an
// installed program, ../share/lagoonetta. Empty when neither is there.
std::string findBuiltInPack(const std::filesystem::path& programDir);

// The Java host's classes for --java-host: java/lagoonetta-host.jar beside
// the program (a build folder) or ../share/lagoonetta/java/ (installed).
// Empty when neither is there.
std::string findHostJar(const std::filesystem::path& programDir);

// How a folder laid over the pack relates to it, by relative path.
struct OverlayCount {
    std::size_t overrides = 0;  // files the pack also has
    std::size_t unmatched = 0;  // files the pack does not have (never read)
    std::string firstUnmatched;
    bool truncated = false;  // stopped counting at the walk's limit
};
OverlayCount countOverlay(const std::filesystem::path& overlay, const std::filesystem::path& pack);
