#pragma once
// Asset files read whole within their kind's budget: only regular files
// (a FIFO, a folder or a link to a device is refused, checked on what was
// opened), never blocking, never more than the budget however the file grows.
#include <cstddef>
#include <optional>
#include <string>

namespace reef {

enum class AssetKind { Picture, Effect, Music, Particles, Font };

std::size_t assetBudget(AssetKind kind);

// The file's bytes, or nothing with the reason in `problem` ("larger than
// N bytes", "not a regular file", ...).
std::optional<std::string> readAsset(const std::string& path, AssetKind kind, std::string& problem);

// An open descriptor of the regular file within its budget (the caller
// closes it), or -1 with the reason: for libraries that read as they go.
int openAsset(const std::string& path, AssetKind kind, std::string& problem);

}  // namespace reef
