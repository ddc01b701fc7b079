#pragma once
// Fonts by file, point size and outline, opened once through SDL_ttf, and
// the font metrics labels are measured with.
#include <string>
#include <string_view>

#include "engine/text/font_metrics.h"

typedef struct _TTF_Font TTF_Font;

namespace reef::ttf {

// nullptr when the file cannot be opened (logged once per file).
TTF_Font* open(const std::string& path, int pointSize, int outline);
void closeAll();

class Metrics : public FontMetrics {
public:
    bool measure(const std::string& path, int pointSize, int outline, std::string_view text, Size& size) override;
};

}  // namespace reef::ttf
