/*
 * Keeps each opened font under its path, point size and outline until closeAll, and measures label
 * text with the same fonts. SDL_ttf is started by the first open that needs it and shut down when
 * the process exits.
 */
#include "engine/backends/sdl/ttf_fonts.h"

#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <tuple>
#include <unistd.h>

#include "engine/platform/log.h"
#include "engine/resources/asset_file.h"

namespace reef::ttf {

namespace {
// Never destroyed: the exit handler below still needs it.
std::map<std::tuple<std::string, int, int>, TTF_Font*>& cache() {
    static auto* c = new std::map<std::tuple<std::string, int, int>, TTF_Font*>();
    return *c;
}
bool ensureInit() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) return false;
    // Fonts live until the process ends; close them on the way out.
    std::atexit([] {
        // Fonts must be closed while SDL_ttf is still running, so this comes before TTF_Quit.
        closeAll();
        TTF_Quit();
    });
    return true;
}
}  // namespace

TTF_Font* open(const std::string& path, int pointSize, int outline) {
    if (path.empty() || pointSize <= 0 || !ensureInit()) return nullptr;
    auto key = std::make_tuple(path, pointSize, outline);
    auto it = cache().find(key);
    // The stored value may be null: a font that failed once is not tried again until closeAll.
    if (it != cache().end()) return it->second;
    // A regular file within the fonts' budget, read through what was opened.
    std::string problem;
    TTF_Font* f = nullptr;
    if (const int fd = openAsset(path, AssetKind::Font, problem); fd >= 0) {
        FILE* file = ::fdopen(fd, "rb");
        // Ownership climbs from descriptor to FILE to SDL_RWops to font, and a failing step closes
        // what the one before it opened. TTF_OpenFontRW with 1 closes rw even when it fails.
        SDL_RWops* rw = file ? SDL_RWFromFP(file, SDL_TRUE) : nullptr;
        if (!rw && file) std::fclose(file);
        if (!file) ::close(fd);
        f = rw ? TTF_OpenFontRW(rw, 1, pointSize) : nullptr;
        if (!f) problem = TTF_GetError();
    }
    if (!f) {
        if (log::once("font unreadable: " + path)) log::printf("engine", "font unreadable: %s (%s)", path.c_str(), problem.c_str());
    } else if (outline > 0) {
        TTF_SetFontOutline(f, outline);
    }
    cache().emplace(key, f);
    return f;
}

void closeAll() {
    for (auto& [k, f] : cache())
        if (f) TTF_CloseFont(f);
    // Pointers handed out by open are dead from here on.
    cache().clear();
}

bool Metrics::measure(const std::string& path, int pointSize, int outline, std::string_view text, Size& size) {
    TTF_Font* f = open(path, pointSize, outline);
    if (!f) return false;
    int w = 0, h = 0;
    // A string_view need not end in a null byte, so the text is copied for the C call.
    if (TTF_SizeUTF8(f, std::string(text).c_str(), &w, &h) != 0) return false;
    size = {float(w), float(h)};
    return true;
}

}  // namespace reef::ttf
