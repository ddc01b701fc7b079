#pragma once
// Font files by name, and text sizes. Labels measure themselves with the
// installed font metrics in every mode, so hit boxes match what is drawn.
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace reef::fonts {

// Resolves a font file name or a system font name to a file ("" if none).
// System names fall back to "fonts/default.ttf" in the asset folders.
std::string resolve(std::string_view nameOrFile);
// Size of a text in points; a fixed estimate when no font is available.
Size measure(const std::string& path, int pointSize, int outline, std::string_view text);

}  // namespace reef::fonts
