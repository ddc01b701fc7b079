#pragma once
// Remembers what each output was made from, so a rerun only redoes what changed.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "manifest.h"

namespace lagoonetta::assets {

// Bump when the drawing or synthesis changes, so every output is redone.
inline constexpr std::string_view kGeneratorVersion = "asset_pack 1";

inline constexpr std::string_view kStampFileName = ".asset_pack.stamps";

class Stamps {
public:
    // Loads the stamp file if present (default <packDir>/.asset_pack.stamps);
    // unreadable lines are dropped.
    explicit Stamps(std::filesystem::path packDir, std::filesystem::path stampFile = {});

    // source names what else the output was made from (a drawing's digest);
    // empty for outputs made from the manifest line alone.
    static std::string hashOf(const Entry& entry, std::string_view source = {});

    // True when the output exists and was made from this very manifest line
    // (and source).
    bool upToDate(const Entry& entry, std::string_view source = {}) const;
    void record(const Entry& entry, std::string_view source = {});
    void save() const;

private:
    std::filesystem::path dir_, file_;
    std::map<std::string, std::string> byName_;  // name -> hash
};

}  // namespace lagoonetta::assets
