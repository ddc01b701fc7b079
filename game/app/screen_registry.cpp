/*
 * Keeps one scene factory per ScreenId in a table that the screens' files fill through static
 * initialisers and that navigation reads later. An empty slot means the screen is absent.
 */
#include "game/app/screen_registry.h"

#include <array>

#include "engine/platform/log.h"

namespace {
// A function-local static, so the table exists at the first registration, whatever order the
// files' static initialisers run in.
std::array<SceneFactory, 7>& factories() {
    static std::array<SceneFactory, 7> f{};
    return f;
}
}  // namespace

bool registerScreen(ScreenId id, SceneFactory factory) {
    factories()[std::size_t(id)] = factory;
    return true;
}

bool hasScreen(ScreenId id) { return factories()[std::size_t(id)] != nullptr; }

const char* screenIdName(ScreenId id) {
    // Indexed by ScreenId, so the order must follow the enum, though the words differ:
    // ScreenId::Title is 1 and gives "MainScreen".
    static const char* names[] = {"SplashScreen", "MainScreen", "LevelSelection", "BathView",
                                  "Pool_View", "Princess_Phase3", "DanceParty"};
    return names[std::size_t(id)];
}

bool screenByName(std::string_view name, ScreenId& out) {
    for (int i = 0; i < 7; ++i)
        if (name == screenIdName(ScreenId(i))) {
            out = ScreenId(i);
            return true;
        }
    return false;
}

reef::Ptr<reef::Scene> createScreenScene(ScreenId id) {
    SceneFactory f = factories()[std::size_t(id)];
    if (!f) {
        reef::log::printf("game", "screen not available: %s", screenIdName(id));
        return nullptr;
    }
    return f();
}
