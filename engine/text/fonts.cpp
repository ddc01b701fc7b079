/*
 * Finds a font file by trying the name as given, then with ".ttf" added, then the default font,
 * and measures text with the installed metrics, or with the fixed estimate when none are installed
 * or they fail.
 */
#include "engine/text/fonts.h"


#include "engine/platform/log.h"
#include "engine/storage/file_utils.h"
#include "engine/text/font_metrics.h"

namespace reef {

namespace {
FontMetrics* g_metrics = nullptr;
}

void setFontMetrics(FontMetrics* metrics) { g_metrics = metrics; }
FontMetrics* fontMetrics() { return g_metrics; }

namespace fonts {

std::string resolve(std::string_view name) {
    auto& fu = FileUtils::get();
    std::string p = fu.fullPathForFilename(name);
    if (!p.empty()) return p;
    p = fu.fullPathForFilename(std::string(name) + ".ttf");
    if (!p.empty()) return p;
    // Only names that look like font files are logged as missing; a system font name falls back to
    // the default silently.
    const bool isFile = name.size() > 4 && (name.ends_with(".ttf") || name.ends_with(".otf"));
    if (isFile && log::once("font not found: " + std::string(name)))
        log::printf("engine", "font not found: %.*s", int(name.size()), name.data());
    return fu.fullPathForFilename("fonts/default.ttf");
}

Size measure(const std::string& path, int pointSize, int outline, std::string_view text) {
    if (text.empty()) return {0, 0};
    Size s;
    if (g_metrics && g_metrics->measure(path, pointSize, outline, text, s)) return s;
    return fixedTextSize(pointSize, text);
}

}  // namespace fonts
}  // namespace reef
