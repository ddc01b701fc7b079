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

    static std::string hashOf(const Entry& entry);

    // True when the output exists and was made from this very manifest line.
    bool upToDate(const Entry& entry) const;
    void record(const Entry& entry);
    void save() const;

private:
    std::filesystem::path dir_, file_;
    std::map<std::string, std::string> byName_;  // name -> hash
};

}  // namespace lagoonetta::assets
