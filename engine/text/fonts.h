#pragma once
// Fonts by file and point size, opened once. Labels measure themselves
// with the real font in every mode, so hit boxes match what is drawn.
#include <string>
#include <string_view>

#include "engine/core/math.h"

typedef struct _TTF_Font TTF_Font;

namespace reef::fonts {

// Resolves a font file name or a system font name to a file ("" if none).
// System names fall back to "fonts/default.ttf" in the asset folders.
std::string resolve(std::string_view nameOrFile);
// nullptr when the file cannot be opened (logged once per file).
TTF_Font* open(const std::string& path, int pointSize, int outline);
// Size of a text in points; a fixed estimate when no font is available.
Size measure(const std::string& path, int pointSize, int outline, std::string_view text);
void closeAll();

}  // namespace reef::fonts
