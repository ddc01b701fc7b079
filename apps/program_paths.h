#pragma once
// What the program asks of the system about itself: where it lives, where
// a player's data goes, whether a folder takes files, how much memory the
// run took at most. POSIX systems: program_paths_posix.cpp; Windows:
// program_paths_win32.cpp. Paths are UTF-8.
#include <optional>
#include <string>

// The running program's own folder ("." when it cannot be told).
std::string programDir();
// The settings folder when --data-dir is not given.
std::string defaultDataDir();
// Why pictures cannot be written in dir (created when missing), if so.
std::optional<std::string> writableFolder(const std::string& dir);
// The run's peak resident memory in KiB (0 when unknown).
long peakMemoryKb();

// How the trace file is opened: binary, so every system writes the same
// bytes, and not inherited by programs the game starts.
extern const char* const kTraceOpenMode;
