#pragma once
// File work that must hold against a hostile or careless neighbour: reads
// that never block and never take more than a limit, writes that never
// follow a planted link and leave the old or the new file, never a torn one.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/storage/private_folder.h"

namespace reef::files {

struct ReadResult {
    enum class Status { Ok, Missing, NotRegular, TooLarge, Failed } status = Status::Failed;
    std::string data;
    std::string problem;  // for a log line, empty when Ok or Missing
};

// Each ...At form takes its name inside the open folder dir, so a link
// swapped in for the folder's name after it was opened and checked cannot
// redirect the work.

// Reads a regular file of at most maxBytes. A FIFO, a device or a folder is
// NotRegular and is never opened for blocking reads.
ReadResult readRegular(const std::string& path, std::size_t maxBytes);
ReadResult readRegularAt(const Folder& dir, const std::string& name, std::size_t maxBytes);

// Replaces the file name in dir with data: a fresh temporary file beside it (created
// exclusively, never through a link, mode 0600), synced, renamed over the
// file, then the folder synced (Windows: written and moved through to the
// disk). False with the reason in error.
bool replaceAtomicallyAt(const Folder& dir, const std::string& name, std::string_view data, std::string& error);

// Temporary files a killed save of name left behind (their writer gone).
void removeStaleTemporariesAt(const Folder& dir, const std::string& name);

// Renames an unreadable file out of the way so a new save cannot lose it.
// Returns the new name (empty when it could not be moved).
std::string keepAsideAt(const Folder& dir, const std::string& name);

// Whether anything, a link included, is at name in dir.
bool existsAt(const Folder& dir, const std::string& name);

}  // namespace reef::files
