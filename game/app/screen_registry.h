#pragma once
// The screens that can be navigated to. Each screen registers its scene
// factory from its own file, so a screen that is not built yet is simply
// absent (asking for it logs and yields null).
#include <string_view>

#include "engine/scene/scene.h"

enum class ScreenId { Splash, Title, LevelSelection, Bath, Pool, Spa, Party };

using SceneFactory = reef::Ptr<reef::Scene> (*)();

bool registerScreen(ScreenId id, SceneFactory factory);
bool hasScreen(ScreenId id);
// A new scene of that screen, or null (with a log line) if there is none.
reef::Ptr<reef::Scene> createScreenScene(ScreenId id);
const char* screenIdName(ScreenId id);
// The id of a screen class name ("BathView"); false when there is none.
bool screenByName(std::string_view name, ScreenId& out);

#define LAGOONETTA_REGISTRY_CAT2(a, b) a##b
#define LAGOONETTA_REGISTRY_CAT(a, b) LAGOONETTA_REGISTRY_CAT2(a, b)
// In the screen's .cpp: LAGOONETTA_REGISTER_SCREEN(ScreenId::Bath, BathView::createScene);
#define LAGOONETTA_REGISTER_SCREEN(id, factory) \
    [[maybe_unused]] static const bool LAGOONETTA_REGISTRY_CAT(registeredScreen_, __LINE__) = registerScreen(id, &factory)
