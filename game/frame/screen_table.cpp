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

// In ScreenId order. The activities leave the back key off for good; the
// bath and the spa leave the dispatcher's switch as they find it.
constexpr std::array<ScreenInfo, kScreenCount> kScreens{{
    {.id = ScreenId::Splash, .name = "SplashScreen", .create = &SplashScreen::createScene},
    {.id = ScreenId::Title, .name = "MainScreen", .viewNo = 0, .squeezed = true,
     .create = &MainScreen::createScene,
     .wiring = {.enableKeyBackAfterOneSecond = true}},
    {.id = ScreenId::LevelSelection, .name = "LevelSelection", .squeezed = true,
     .create = &LevelSelection::createScene,
     .wiring = {.enableKeyBackAfterOneSecond = true, .perFrameUpdate = true}},
    {.id = ScreenId::Bath, .name = "BathView", .viewNo = 1, .squeezed = true,
     .create = &BathView::createScene,
     .wiring = {.switchDispatcherOn = false}},
    {.id = ScreenId::Pool, .name = "Pool_View", .viewNo = 2, .squeezed = true,
     .create = &Pool_View::createScene},
    {.id = ScreenId::Spa, .name = "Princess_Phase3", .viewNo = 3, .squeezed = true,
     .create = &Princess_Phase3::createScene,
     .wiring = {.switchDispatcherOn = false}},
    {.id = ScreenId::Party, .name = "DanceParty", .viewNo = 4, .squeezed = true,
     .create = &DanceParty::createScene},
}};

// A row left out leaves an unnamed row at the end.
constexpr bool complete(const std::array<ScreenInfo, kScreenCount>& table) {
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].id != ScreenId(i) || table[i].name == nullptr) return false;
    return true;
}
// A factory's address is no constant under the sanitizers, so that each row
// has one is checked by the tests that build every screen.
static_assert(complete(kScreens), "every ScreenId needs its row, in ScreenId order, with a name");

}  // namespace

const ScreenInfo& screenInfo(ScreenId id) { return kScreens[std::size_t(id)]; }

std::span<const ScreenInfo> allScreens() { return kScreens; }

reef::Ptr<reef::Scene> createScreenScene(ScreenId id) {
    reef::Ptr<reef::Scene> s = screenInfo(id).create();
    prepareImagesAfterBuilding(id);
    return s;
}

const char* screenIdName(ScreenId id) { return screenInfo(id).name; }

bool screenByName(std::string_view name, ScreenId& out) {
    for (const ScreenInfo& s : kScreens)
        if (name == s.name) {
            out = s.id;
            return true;
        }
    return false;
}

ScreenId screenForLevel(int level) {
    for (const ScreenInfo& s : kScreens)
        if (s.viewNo == level && level > 0) return s.id;
    return ScreenId::LevelSelection;
}
