/*
 * Keeps a map from output name to a hash of what it was made from, loaded by the constructor.
 * upToDate() compares a fresh hash with the stored one, and record() replaces the stored one in
 * memory only, so nothing lasts until save() writes the whole map.
 */
#include "stamps.h"

#include <cstdint>
#include <cstdio>
#include <fstream>

#include "output_file.h"

namespace lagoonetta::assets {
namespace fs = std::filesystem;

// dir_ must stay declared before file_, whose default is built from it.
Stamps::Stamps(fs::path packDir, fs::path stampFile)
    : dir_(std::move(packDir)), file_(stampFile.empty() ? dir_ / kStampFileName : std::move(stampFile)) {
    std::ifstream in(file_, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        auto tab = line.find('\t');
        // The hash is 16 digits, so the tab has to sit at index 16; a missing tab fails this too.
        if (line.empty() || line.front() == '#' || tab != 16) continue;
        byName_[line.substr(tab + 1)] = line.substr(0, tab);
    }
}

std::string Stamps::hashOf(const Entry& entry, std::string_view source) {
    // 64-bit FNV-1a: stable across runs and platforms, plenty for change detection.
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&](std::string_view s) {
        for (unsigned char c : s) {
            h ^= c;
            h *= 1099511628211ull;
        }
    };
    mix(kGeneratorVersion);
    mix("\n");
    mix(entry.key());
    if (!source.empty()) {
        mix("\n");
        mix(source);
    }
    char text[17];
    // Zero-padded to the fixed width the constructor checks for.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

bool Stamps::upToDate(const Entry& entry, std::string_view source) const {
    auto it = byName_.find(entry.name);
    if (it == byName_.end() || it->second != hashOf(entry, source)) return false;
    // With an error code, a failed lookup counts as a missing output instead of throwing.
    std::error_code ec;
    return fs::is_regular_file(dir_ / entry.name, ec);
}

void Stamps::record(const Entry& entry, std::string_view source) { byName_[entry.name] = hashOf(entry, source); }

void Stamps::save() const {
    std::string text = "# made by " + std::string(kGeneratorVersion) + ": hash<TAB>name\n";
    for (const auto& [name, hash] : byName_) text += hash + '\t' + name + '\n';
    writeFileAtomically(file_, text);
}

}  // namespace lagoonetta::assets
