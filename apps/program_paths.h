#pragma once
// What the program asks of the system about itself: where it lives, where
// a player's data goes, whether a folder takes files, how much memory the
// run took at most. POSIX systems: program_paths_posix.cpp; Windows:
// program_paths_win32.cpp. Paths are UTF-8.
#include <cstdio>
#include <optional>
#include <string>

// The running program's own folder ("." when it cannot be told).
std::string programDir();
struct DataDir {
    std::string path;
    bool shared = false;  // in the temporary folder, where others may plant links
    std::string problem;  // why there is none
};
// The settings folder when --data-dir is not given.
DataDir defaultDataDir();
// Opens the trace file; a FIFO must have its reader already, never a wait.
std::FILE* openTrace(const std::string& path, std::string& error);
// Why pictures cannot be written in dir (created when missing), if so.
std::optional<std::string> writableFolder(const std::string& dir);
// Why --assets DIR cannot be used (missing, a link loop, a name too long,
// not a folder, not readable), as the message to show; none when it can.
std::optional<std::string> assetFolderProblem(const std::string& dir);
// The run's peak resident memory in KiB (0 when unknown).
long peakMemoryKb();

