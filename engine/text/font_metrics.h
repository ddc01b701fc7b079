#pragma once
// How wide and tall a text is in a font. A platform backend measures with
// the real font; without one (or without the font) a fixed metric keeps
// layouts stable.
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace reef {

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    // The text's size in points; false when the font cannot be used.
    virtual bool measure(const std::string& path, int pointSize, int outline, std::string_view text, Size& size) = 0;
};

// The metrics labels are measured with (none until a backend installs
// them; they stay the installer's).
void setFontMetrics(FontMetrics* metrics);
FontMetrics* fontMetrics();

// The fixed estimate: a glyph 0.55 of the point size wide, a line 1.2 high.
inline Size fixedTextSize(int pointSize, std::string_view text) {
    return {0.55f * float(pointSize) * float(text.size()), 1.2f * float(pointSize)};
}

}  // namespace reef
