#pragma once
// Every screen of the game in one table (screen_table.cpp): its id, the
// class name the trace and --start know it by, the View_No it sets, whether
// it squeezes on a tall screen and its input wiring; its scene factory
// beside it in the .cpp.
// The table is checked at compile time, so a screen left out of it is a
// build error, never a screen that is quietly absent.
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "engine/scene/scene.h"

enum class ScreenId { Splash, Title, LevelSelection, Bath, Pool, Spa, Party, Count };
inline constexpr std::size_t kScreenCount = std::size_t(ScreenId::Count);

using SceneFactory = reef::Ptr<reef::Scene> (*)();

// The listener wiring of a screen's build, made in this fixed order.
struct InputWiring {
    bool keyListener = true;
    bool enableKeyBackAfterOneSecond = false;
    bool touchListener = true;
    bool swallowTouches = false;
    bool switchDispatcherOn = true;
    bool perFrameUpdate = false;
};

// View_No as a screen leaves it on build.
inline constexpr int kKeepsViewNo = -1;

struct ScreenInfo {
    ScreenId id;
    const char* name;            // its class name: trace, scene name, --start
    int viewNo = kKeepsViewNo;   // the activities' level, 0 on the title
    bool squeezed = false;       // its layer shrinks to 0.8 in x on a tall screen
    InputWiring wiring{};
};

// In ScreenId order (the scene factories are beside them in
// screen_table.cpp). A row with a level (viewNo 1, 2, ...) is an activity:
// the level selection, the monkey, its routes and the tour take the
// activities from here. The activities leave the back key off for good; the
// bath and the spa leave the dispatcher's switch as they find it.
inline constexpr std::array<ScreenInfo, kScreenCount> kScreens{{
    {.id = ScreenId::Splash, .name = "SplashScreen"},
    {.id = ScreenId::Title, .name = "MainScreen", .viewNo = 0, .squeezed = true,
     .wiring = {.enableKeyBackAfterOneSecond = true}},
    {.id = ScreenId::LevelSelection, .name = "LevelSelection", .squeezed = true,
     .wiring = {.enableKeyBackAfterOneSecond = true, .perFrameUpdate = true}},
    {.id = ScreenId::Bath, .name = "BathView", .viewNo = 1, .squeezed = true, .wiring = {.switchDispatcherOn = false}},
    {.id = ScreenId::Pool, .name = "Pool_View", .viewNo = 2, .squeezed = true},
    {.id = ScreenId::Spa, .name = "Princess_Phase3", .viewNo = 3, .squeezed = true,
     .wiring = {.switchDispatcherOn = false}},
    {.id = ScreenId::Party, .name = "DanceParty", .viewNo = 4, .squeezed = true},
}};

namespace screen_table_detail {
constexpr int levels() {
    int n = 0;
    for (const ScreenInfo& s : kScreens) n += s.viewNo > 0;
    return n;
}
}  // namespace screen_table_detail

// How many levels (activities) there are.
inline constexpr int kLevelCount = screen_table_detail::levels();

namespace screen_table_detail {
// The activities by level; Count where a level has no row.
constexpr std::array<ScreenId, kLevelCount> byLevel() {
    std::array<ScreenId, kLevelCount> out{};
    for (ScreenId& id : out) id = ScreenId::Count;
    for (const ScreenInfo& s : kScreens)
        if (s.viewNo > 0 && s.viewNo <= kLevelCount) out[std::size_t(s.viewNo - 1)] = s.id;
    return out;
}
// Rows in ScreenId order, each named, and levels 1..kLevelCount each once.
constexpr bool complete() {
    for (std::size_t i = 0; i < kScreens.size(); ++i)
        if (kScreens[i].id != ScreenId(i) || kScreens[i].name == nullptr) return false;
    for (ScreenId id : byLevel())
        if (id == ScreenId::Count) return false;
    return true;
}
}  // namespace screen_table_detail

// The activities, level 1 first.
inline constexpr std::array<ScreenId, kLevelCount> kActivityScreens = screen_table_detail::byLevel();
static_assert(screen_table_detail::complete(),
              "every ScreenId needs its row, in ScreenId order, with a name, and the levels 1, 2, ... one row each");

const ScreenInfo& screenInfo(ScreenId id);
std::span<const ScreenInfo> allScreens();
// A new scene of that screen.
reef::Ptr<reef::Scene> createScreenScene(ScreenId id);
const char* screenIdName(ScreenId id);
// The id of a screen class name ("BathView"); false when there is none.
bool screenByName(std::string_view name, ScreenId& out);
// The activity of a level (1..kLevelCount); the level selection otherwise.
ScreenId screenForLevel(int level);
// Where an activity stands in kActivityScreens (its level less one); -1 for a
// screen that is no activity.
int activityIndex(ScreenId id);
