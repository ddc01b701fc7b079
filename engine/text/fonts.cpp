#include "engine/text/fonts.h"

#include <SDL_ttf.h>

#include <cstdlib>
#include <map>
#include <set>
#include <tuple>

#include "engine/platform/log.h"
#include "engine/storage/file_utils.h"

namespace reef::fonts {

namespace {
// Never destroyed: the exit handler below still needs it.
std::map<std::tuple<std::string, int, int>, TTF_Font*>& cache() {
    static auto* c = new std::map<std::tuple<std::string, int, int>, TTF_Font*>();
    return *c;
}
std::set<std::string>& complained() {
    static std::set<std::string> s;
    return s;
}
bool ensureInit() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) return false;
    // Fonts live until the process ends; close them on the way out.
    std::atexit([] {
        closeAll();
        TTF_Quit();
    });
    return true;
}
}  // namespace

std::string resolve(std::string_view name) {
    auto& fu = FileUtils::get();
    std::string p = fu.fullPathForFilename(name);
    if (!p.empty()) return p;
    p = fu.fullPathForFilename(std::string(name) + ".ttf");
    if (!p.empty()) return p;
    const bool isFile = name.size() > 4 && (name.ends_with(".ttf") || name.ends_with(".otf"));
    if (isFile && complained().insert(std::string(name)).second)
        log::printf("engine", "font not found: %.*s", int(name.size()), name.data());
    return fu.fullPathForFilename("fonts/default.ttf");
}

TTF_Font* open(const std::string& path, int pointSize, int outline) {
    if (path.empty() || pointSize <= 0 || !ensureInit()) return nullptr;
    auto key = std::make_tuple(path, pointSize, outline);
    auto it = cache().find(key);
    if (it != cache().end()) return it->second;
    TTF_Font* f = TTF_OpenFont(path.c_str(), pointSize);
    if (!f) {
        if (complained().insert(path).second) log::printf("engine", "font unreadable: %s (%s)", path.c_str(), TTF_GetError());
    } else if (outline > 0) {
        TTF_SetFontOutline(f, outline);
    }
    cache().emplace(key, f);
    return f;
}

Size measure(const std::string& path, int pointSize, int outline, std::string_view text) {
    if (text.empty()) return {0, 0};
    std::string t(text);
    if (TTF_Font* f = open(path, pointSize, outline)) {
        int w = 0, h = 0;
        if (TTF_SizeUTF8(f, t.c_str(), &w, &h) == 0) return {float(w), float(h)};
    }
    // No usable font: a fixed metric keeps layouts stable.
    return {0.55f * pointSize * float(text.size()), 1.2f * pointSize};
}

void closeAll() {
    for (auto& [k, f] : cache())
        if (f) TTF_CloseFont(f);
    cache().clear();
}

}  // namespace reef::fonts
