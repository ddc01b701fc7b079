/*
 * Finds screens by id, name or level and builds their scenes. An id serves as the index into both
 * kScreens and kFactories, so the factories must stand in enum order. The static_assert in the
 * header checks the rows but not this array: two swapped factories would still compile and open
 * the wrong screens.
 */
#include "game/frame/screen_table.h"

#include "game/frame/screen_images.h"

#include <array>

#include "game/activities/bath/bath_view.h"
#include "game/menus/levelselection/level_selection.h"
#include "game/activities/party/dance_party.h"
#include "game/activities/pool/pool_view.h"
#include "game/activities/spa/princess_phase3.h"
#include "game/menus/splash/splash_screen.h"
#include "game/menus/title/main_screen.h"

namespace {
// In ScreenId order, as the rows.
const std::array<SceneFactory, kScreenCount> kFactories{
    &SplashScreen::createScene, &MainScreen::createScene, &LevelSelection::createScene, &BathView::createScene,
    &Pool_View::createScene,    &Princess_Phase3::createScene, &DanceParty::createScene};
}  // namespace

const ScreenInfo& screenInfo(ScreenId id) { return kScreens[std::size_t(id)]; }

std::span<const ScreenInfo> allScreens() { return kScreens; }

// The images are asked for only once the factory has returned, as the set lists assume a built
// screen.
reef::Ptr<reef::Scene> createScreenScene(ScreenId id) {
    reef::Ptr<reef::Scene> s = kFactories[std::size_t(id)]();
    prepareImagesAfterBuilding(id);
    return s;
}

const char* screenIdName(ScreenId id) { return screenInfo(id).name; }

// The match is exact, case included; `out` keeps its old value when nothing matches.
bool screenByName(std::string_view name, ScreenId& out) {
    for (const ScreenInfo& s : kScreens)
        if (name == s.name) {
            out = s.id;
            return true;
        }
    return false;
}

// Level 2 reads index 1, the pool; 0 or 5 lies outside 1..4 and gives the level selection.
ScreenId screenForLevel(int level) {
    return level >= 1 && level <= kLevelCount ? kActivityScreens[std::size_t(level - 1)] : ScreenId::LevelSelection;
}

int activityIndex(ScreenId id) {
    for (std::size_t i = 0; i < kActivityScreens.size(); ++i)
        if (kActivityScreens[i] == id) return int(i);
    return -1;
}
