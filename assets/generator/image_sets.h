#pragma once
// "image-sets.tsv" in the pack: each image under the manifest file (the
// screen) that lists it, so a screen can have its images decoded ahead.
#include <string>
#include <vector>

#include "manifest.h"

namespace lagoonetta::assets {

std::string imageSetsTable(const std::vector<Entry>& entries);

}  // namespace lagoonetta::assets
