#pragma once
// Every screen of the game in one table (screen_table.cpp): its id, the
// class name the trace and --start know it by, the View_No it sets, whether
// it squeezes on a tall screen, its scene factory and its input wiring.
// The table is checked at compile time, so a screen left out of it is a
// build error, never a screen that is quietly absent.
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
    SceneFactory create = nullptr;
    InputWiring wiring{};
};

const ScreenInfo& screenInfo(ScreenId id);
std::span<const ScreenInfo> allScreens();
// A new scene of that screen.
reef::Ptr<reef::Scene> createScreenScene(ScreenId id);
const char* screenIdName(ScreenId id);
// The id of a screen class name ("BathView"); false when there is none.
bool screenByName(std::string_view name, ScreenId& out);
// The activity of a level (1..4).
ScreenId screenForLevel(int level);
