/*
 * Writes one tab-separated line per image entry, in the order given after a heading line, and
 * skips entries of other kinds.
 */
#include "image_sets.h"

namespace lagoonetta::assets {

std::string imageSetsTable(const std::vector<Entry>& entries) {
    std::string out = "# set\tname (written by asset_pack from the manifest)\n";
    for (const Entry& e : entries)
        if (e.kind == Kind::Image) out += e.file.stem().string() + "\t" + e.name + "\n";
    return out;
}

}  // namespace lagoonetta::assets
