#pragma once
// Reads the asset manifest: one tab-separated file per screen, every name once.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "look.h"

namespace lagoonetta::assets {

enum class Kind { Image, Particle, Font, Music, Effect, Voice };

std::optional<Kind> kindFromName(std::string_view name);
std::string_view kindName(Kind kind);
bool isSound(Kind kind);

struct Entry {
    std::string name;  // output file name, relative to the pack folder
    Kind kind = Kind::Image;
    int width = 0, height = 0;  // images only
    std::string size;           // as written ("WxH" or "-")
    std::string look;           // as written
    std::vector<ImagePart> parts;  // images
    ParticleLook particle;         // particles
    std::filesystem::path file;    // manifest file it came from
    int line = 0;
    std::string inputs;  // what else it is made from (a sound's tune or recipe), set by asset_pack

    // What decides the output; the stamp hashes this.
    std::string key() const;
};

class ManifestError : public std::runtime_error {
public:
    ManifestError(std::filesystem::path file, int line, const std::string& message);
    const std::filesystem::path& file() const { return file_; }
    int line() const { return line_; }

private:
    std::filesystem::path file_;
    int line_;
};

// Known screens first, in the order shared assets are assigned, then any
// other *.tsv file by name.
std::vector<std::filesystem::path> manifestFiles(const std::filesystem::path& dir);

std::vector<Entry> readManifestFile(const std::filesystem::path& file);

// All files of a folder; rejects a name listed twice and particles whose
// texture is not an image of the manifest.
std::vector<Entry> readManifest(const std::filesystem::path& dir);

}  // namespace lagoonetta::assets
